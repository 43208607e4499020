// The writer's keys: Enter, Tab and Backspace move between element types by fixed tables, Mod+A
// selects in steps, Alt+digit retypes, Alt+/ opens the element picker. A key pressed in a block
// of another type falls through to the toolkit.
import { Extension, type Editor } from "@tiptap/core";
import { canSplit } from "@tiptap/pm/transform";
import { TextSelection } from "@tiptap/pm/state";
import { yUndoPluginKey } from "@tiptap/y-tiptap";

import { autoTypeForActionLine } from "../../model/lineRules";
import { screenplayBlockSelectHint } from "./blockSelectHint";
import { ALT_DIGIT_TYPES, cycleStep, ELEMENT_MOVES, isKeyedType, type KeyedType } from "./elementTables";
import { currentTextblock, retypeAt, retypeSelection } from "./retype";
import { selectLine } from "./selectLine";
import { isAnyKeyboardPopupOpen } from "../popups/keyboardPopupRouter";
import { openElementPickerAtCaret } from "../tools/editorEvents";

function keyedType(editor: Editor): KeyedType | null {
  const block = currentTextblock(editor.state);
  const name = block?.node.type.name ?? "";
  return isKeyedType(name) ? name : null;
}

function retype(editor: Editor, typeName: string): void {
  const tr = retypeSelection(editor.state, typeName);
  if (tr) editor.view.dispatch(tr);
}

// Each change the writer makes next is its own undo step.
function cutUndoCapture(editor: Editor): void {
  yUndoPluginKey.getState(editor.state)?.undoManager.stopCapturing();
}

function split(editor: Editor, detect: boolean): boolean {
  const type = keyedType(editor);
  const block = currentTextblock(editor.state);
  if (!type || !block) return false;
  const moves = ELEMENT_MOVES[type];
  const { state } = editor;
  if (detect && block.node.content.size === 0) {
    if (moves.enterOnEmpty) retype(editor, moves.enterOnEmpty);
    return true;
  }
  const { selection, schema } = state;
  const atEnd = selection.empty && selection.$from.parentOffset === block.node.content.size;
  const tr = state.tr;
  if (!selection.empty) tr.deleteSelection();
  const pos = tr.selection.from;
  const next = schema.nodes[moves.enter];
  if (!next || !canSplit(tr.doc, pos, 1, [{ type: next }])) return true;
  editor.view.dispatch(tr.split(pos, 1, [{ type: next }]).scrollIntoView());
  const auto = detect && atEnd && type === "action" ? autoTypeForActionLine(type, block.node.textContent) : null;
  if (!auto) return true;
  cutUndoCapture(editor);
  const retyped = editor.state.tr;
  const finished = retyped.doc.nodeAt(block.pos);
  const after = block.pos + (finished?.nodeSize ?? 0);
  const opened = retyped.doc.nodeAt(after);
  const autoType = schema.nodes[auto];
  const openedType = schema.nodes[ELEMENT_MOVES[auto].enter];
  if (!finished || !opened || !autoType || !openedType) return true;
  retypeAt(retyped, block.pos, finished, autoType);
  retypeAt(retyped, after, opened, openedType);
  editor.view.dispatch(retyped);
  return true;
}

function tab(editor: Editor, step: 1 | -1): boolean {
  const type = keyedType(editor);
  const block = currentTextblock(editor.state);
  if (!type || !block) return false;
  const moves = ELEMENT_MOVES[type];
  const target = block.node.content.size === 0 ? cycleStep(type, step) : step === 1 ? moves.tab : moves.shiftTab;
  if (target !== type) retype(editor, target);
  return true;
}

function backspace(editor: Editor): boolean {
  const type = keyedType(editor);
  const { selection } = editor.state;
  if (!type || !selection.empty || selection.$from.parentOffset !== 0) return false;
  const target = ELEMENT_MOVES[type].backspaceAtStart;
  if (!target) return false;
  retype(editor, target);
  return true;
}

function escape(editor: Editor): boolean {
  if (isAnyKeyboardPopupOpen()) return false;
  const { selection } = editor.state;
  if (selection.empty) return false;
  editor.view.dispatch(editor.state.tr.setSelection(TextSelection.create(editor.state.doc, selection.from)));
  return true;
}

function keyed(run: (editor: Editor) => boolean) {
  return ({ editor }: { editor: Editor }) => keyedType(editor) !== null && run(editor);
}

export const screenplayKeyboardMap = Extension.create({
  name: "screenplayKeyboardMap",
  priority: 1000,

  addKeyboardShortcuts() {
    const altDigits = Object.fromEntries(
      ALT_DIGIT_TYPES.map((type, index) => [
        `Alt-${index + 1}`,
        keyed((editor) => {
          retype(editor, type);
          return true;
        }),
      ]),
    );
    const stepSelect = ({ editor }: { editor: Editor }) => {
      editor.view.dispatch(selectLine(editor.state));
      return true;
    };
    return {
      Enter: ({ editor }) => split(editor, true),
      "Mod-Enter": ({ editor }) => split(editor, false),
      // A line break inside a block has no place in the script's text form, so Shift+Enter opens
      // the next element instead of a break the saved script would lose.
      "Shift-Enter": ({ editor }) => split(editor, false),
      Tab: ({ editor }) => tab(editor, 1),
      "Shift-Tab": ({ editor }) => tab(editor, -1),
      Backspace: ({ editor }) => backspace(editor),
      Escape: keyed(escape),
      "Mod-a": stepSelect,
      "Alt-a": stepSelect,
      "Alt-/": keyed((editor) => {
        openElementPickerAtCaret(editor.view);
        return true;
      }),
      ...altDigits,
    };
  },

  addProseMirrorPlugins() {
    return [screenplayBlockSelectHint];
  },
});
