// The editor's own DOM events: the page listens on the editor element and opens the element
// picker or the block actions menu where they ask.
import type { EditorView } from "@tiptap/pm/view";

export const OPEN_ELEMENT_PICKER_EVENT = "screenplay:openElementPicker";
export const OPEN_CONTEXT_MENU_EVENT = "screenplay:openContextMenu";

export interface PickerRequest {
  left: number;
  top: number;
}

export interface ContextMenuRequest {
  x: number;
  y: number;
  blockType: string;
  blockPos: number;
  blockIndex: number;
}

export function requestElementPicker(view: EditorView, at: PickerRequest): void {
  view.dom.dispatchEvent(new CustomEvent<PickerRequest>(OPEN_ELEMENT_PICKER_EVENT, { detail: at, bubbles: true }));
}

export function requestContextMenu(view: EditorView, request: ContextMenuRequest): void {
  view.dom.dispatchEvent(new CustomEvent<ContextMenuRequest>(OPEN_CONTEXT_MENU_EVENT, { detail: request, bubbles: true }));
}

// At the caret's left and bottom; where the caret has no coordinates, at its element's.
export function openElementPickerAtCaret(view: EditorView): void {
  const pos = view.state.selection.from;
  try {
    const caret = view.coordsAtPos(pos);
    if (caret.bottom > 0 || caret.left > 0) {
      requestElementPicker(view, { left: caret.left, top: caret.bottom });
      return;
    }
  } catch {
    // No layout for the position: fall back to its element below.
  }
  const element = view.domAtPos(pos).node;
  const box = (element instanceof Element ? element : element.parentElement)?.getBoundingClientRect();
  requestElementPicker(view, { left: box?.left ?? 0, top: box?.bottom ?? 0 });
}
