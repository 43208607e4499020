// Reordering by drag: a grip beside the active block; while it is held a drop line shows where
// the block would land, and the release moves it there in one change. Escape cancels.
import { Extension } from "@tiptap/core";
import { Plugin, PluginKey, type EditorState } from "@tiptap/pm/state";
import { Decoration, DecorationSet, type EditorView } from "@tiptap/pm/view";

import { moveBlock } from "./blockActions";
import { activeBlock } from "./blockTypeIndicator";
import { releaseToolIcons, toolIcon } from "./toolIcon";

interface Drag {
  pos: number;
  size: number;
  element: HTMLElement | null;
  line: HTMLElement;
  target: number | null;
}

function dropTarget(view: EditorView, clientY: number, drag: Drag): { pos: number; y: number } | null {
  let best: { pos: number; y: number; distance: number } | null = null;
  view.state.doc.forEach((node, offset) => {
    const element = view.nodeDOM(offset);
    if (!(element instanceof HTMLElement)) return;
    const box = element.getBoundingClientRect();
    const centre = box.top + box.height / 2;
    const distance = Math.abs(clientY - centre);
    if (best && distance >= best.distance) return;
    const above = clientY < centre;
    best = { pos: above ? offset : offset + node.nodeSize, y: above ? box.top : box.bottom, distance };
  });
  if (!best) return null;
  const { pos, y } = best;
  return pos > drag.pos && pos < drag.pos + drag.size ? null : { pos, y };
}

function startDrag(view: EditorView, pos: number, event: PointerEvent): void {
  const node = view.state.doc.nodeAt(pos);
  const host = view.dom.closest(".screenplay-editor");
  if (!node || !(host instanceof HTMLElement)) return;
  event.preventDefault();
  const element = view.nodeDOM(pos) instanceof HTMLElement ? (view.nodeDOM(pos) as HTMLElement) : null;
  const line = document.createElement("div");
  line.className = "block-drop-line";
  Object.assign(line.style, {
    position: "absolute",
    left: "0",
    right: "0",
    height: "2px",
    background: "#6366f1",
    boxShadow: "0 0 6px rgba(99, 102, 241, 0.6)",
    zIndex: "10",
    display: "none",
    pointerEvents: "none",
  });
  host.append(line);
  const drag: Drag = { pos, size: node.nodeSize, element, line, target: null };
  const bodyStyle = { cursor: document.body.style.cursor, userSelect: document.body.style.userSelect };
  document.body.style.cursor = "grabbing";
  document.body.style.userSelect = "none";
  if (element) element.style.opacity = "0.4";

  const finish = () => {
    document.removeEventListener("pointermove", onMove);
    document.removeEventListener("pointerup", onUp);
    document.removeEventListener("keydown", onKey, true);
    Object.assign(document.body.style, bodyStyle);
    if (element) element.style.opacity = "";
    line.remove();
  };
  const onMove = (move: PointerEvent) => {
    const target = dropTarget(view, move.clientY, drag);
    drag.target = target?.pos ?? null;
    if (!target) {
      line.style.display = "none";
      return;
    }
    const hostBox = host.getBoundingClientRect();
    line.style.display = "block";
    line.style.top = `${target.y - hostBox.top + host.scrollTop - 1}px`;
  };
  const onUp = () => {
    finish();
    if (drag.target === null) return;
    const tr = moveBlock(view.state, drag.pos, drag.target);
    if (!tr) return;
    view.dispatch(tr);
    view.focus();
  };
  const onKey = (key: KeyboardEvent) => {
    if (key.key !== "Escape") return;
    key.preventDefault();
    key.stopPropagation();
    finish();
  };
  document.addEventListener("pointermove", onMove);
  document.addEventListener("pointerup", onUp);
  document.addEventListener("keydown", onKey, true);
}

function handleButton(view: EditorView, pos: number): HTMLElement {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "block-drag-handle";
  button.contentEditable = "false";
  button.title = "Drag to reorder block";
  button.setAttribute("aria-label", "Reorder block");
  button.append(toolIcon("grip-vertical"));
  button.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || !event.isPrimary) return;
    startDrag(view, pos, event);
  });
  return button;
}

function decorations(state: EditorState, view: EditorView | null): DecorationSet {
  const block = activeBlock(state);
  if (!view?.editable || !block || !block.node.isTextblock) return DecorationSet.empty;
  const widget = Decoration.widget(block.pos + 1, () => handleButton(view, block.pos), {
    side: -1,
    key: `drag-handle-${block.pos}`,
    ignoreSelection: true,
    destroy: releaseToolIcons,
  });
  return DecorationSet.create(state.doc, [widget]);
}

export const blockDragHandle = Extension.create({
  name: "blockDragHandle",
  addProseMirrorPlugins() {
    let view: EditorView | null = null;
    return [
      new Plugin({
        key: new PluginKey("blockDragHandle"),
        view(editorView) {
          view = editorView;
          return {};
        },
        props: { decorations: (state) => decorations(state, view) },
      }),
    ];
  },
});
