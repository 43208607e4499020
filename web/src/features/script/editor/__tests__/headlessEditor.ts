// A screenplay editor on a fresh shared document, without a page around it, and the writer's
// hands: keys pressed on the editor element, text typed through the input handlers.
import { Editor, type JSONContent } from "@tiptap/core";
import { TextSelection } from "@tiptap/pm/state";
import * as Y from "yjs";

import { screenplayExtensions } from "../screenplayExtensions";

export function headlessEditor(blocks?: JSONContent[], options: { editable?: boolean } = {}): Editor {
  const element = document.createElement("div");
  element.className = "screenplay-editor";
  document.body.append(element);
  const editor = new Editor({
    element,
    extensions: screenplayExtensions({ doc: new Y.Doc(), awareness: null, user: null }),
    editable: options.editable ?? true,
  });
  if (blocks) editor.commands.setContent({ type: "doc", content: blocks });
  return editor;
}

export function block(type: string, text = "", attrs?: Record<string, unknown>): JSONContent {
  return { type, ...(attrs ? { attrs } : {}), ...(text ? { content: [{ type: "text", text }] } : {}) };
}

/** The top-level blocks as "type:text" (a dual dialogue as its columns in brackets). */
export function outline(editor: Editor): string[] {
  const lines: string[] = [];
  editor.state.doc.forEach((node) => {
    if (node.type.name === "dualDialogue") {
      const columns: string[] = [];
      node.forEach((column) => {
        const parts: string[] = [];
        column.forEach((child) => parts.push(`${child.type.name}:${child.textContent}`));
        columns.push(parts.join(", "));
      });
      lines.push(`dualDialogue[${columns.join(" | ")}]`);
    } else lines.push(`${node.type.name}:${node.textContent}`);
  });
  return lines;
}

/** Puts the cursor in the n-th top-level textblock at the offset (its end when omitted). */
export function cursorIn(editor: Editor, index: number, offset?: number): void {
  const { doc } = editor.state;
  let pos = 0;
  for (let i = 0; i < index; i += 1) pos += doc.child(i).nodeSize;
  const node = doc.child(index);
  const at = pos + 1 + (offset ?? node.content.size);
  editor.view.dispatch(editor.state.tr.setSelection(TextSelection.create(doc, at)));
}

export interface Keys {
  shift?: boolean;
  alt?: boolean;
  mod?: boolean;
}

export function press(editor: Editor, key: string, { shift = false, alt = false, mod = false }: Keys = {}): KeyboardEvent {
  const code = /^[0-9]$/.test(key) ? `Digit${key}` : /^[a-z]$/i.test(key) ? `Key${key.toUpperCase()}` : key;
  const keyCode = /^[0-9]$/.test(key) ? 48 + Number(key) : /^[a-z]$/i.test(key) ? key.toUpperCase().charCodeAt(0) : 0;
  const event = new KeyboardEvent("keydown", {
    key,
    code,
    keyCode,
    shiftKey: shift,
    altKey: alt,
    ctrlKey: mod,
    bubbles: true,
    cancelable: true,
  });
  editor.view.dom.dispatchEvent(event);
  return event;
}

export function type(editor: Editor, text: string): void {
  const { view } = editor;
  for (const character of text) {
    const { from, to } = view.state.selection;
    const deflt = () => view.state.tr.insertText(character, from, to);
    const handled = view.someProp("handleTextInput", (handler) => handler(view, from, to, character, deflt));
    if (!handled) view.dispatch(deflt());
  }
}

export function cursorOffset(editor: Editor): { index: number; offset: number } {
  const { $from } = editor.state.selection;
  return { index: $from.index(0), offset: $from.parentOffset };
}
