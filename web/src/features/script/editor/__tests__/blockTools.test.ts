import type { Editor } from "@tiptap/core";
import { TextSelection } from "@tiptap/pm/state";
import { yUndoPluginKey } from "@tiptap/y-tiptap";
import { afterEach, describe, expect, it } from "vitest";

import { addBeatBefore, deleteBlock, duplicateBlock, moveBlock, splitSceneAfter } from "../tools/blockActions";
import { BLOCK_SELECT_HINT_TEXT } from "../keys/blockSelectHint";
import { blockOfElementIndex } from "../tools/topLevelBlocks";
import { block, cursorIn, headlessEditor, outline, press, type } from "./headlessEditor";

let editor: Editor | null = null;
afterEach(() => {
  editor?.destroy();
  editor = null;
});

const TWO_SPEECHES = [
  block("character", "JOHN"),
  block("dialogue", "Hi."),
  block("character", "MARY"),
  block("parenthetical", "smiling"),
  block("dialogue", "Hello."),
];

function posOf(target: Editor, index: number): number {
  let pos = 0;
  for (let i = 0; i < index; i += 1) pos += target.state.doc.child(i).nodeSize;
  return pos;
}

describe("dual dialogue", () => {
  it("puts two adjacent speeches side by side and unwraps them again", () => {
    editor = headlessEditor(TWO_SPEECHES);
    cursorIn(editor, 1);
    press(editor, "d", { mod: true, shift: true });
    expect(outline(editor)).toEqual([
      "dualDialogue[character:JOHN, dialogue:Hi. | character:MARY, parenthetical:smiling, dialogue:Hello.]",
      "sceneHeading:",
    ]);
    press(editor, "d", { mod: true, shift: true });
    expect(outline(editor)).toEqual([
      "character:JOHN",
      "dialogue:Hi.",
      "character:MARY",
      "parenthetical:smiling",
      "dialogue:Hello.",
      "sceneHeading:",
    ]);
  });

  it("does nothing in the last speech or outside a speech", () => {
    editor = headlessEditor([block("action", "A room."), ...TWO_SPEECHES]);
    const before = outline(editor);
    cursorIn(editor, 4);
    expect(editor.commands.toggleDualDialogue()).toBe(false);
    cursorIn(editor, 0);
    expect(editor.commands.toggleDualDialogue()).toBe(false);
    expect(outline(editor)).toEqual(before);
  });
});

describe("block actions", () => {
  const SCRIPT = [block("sceneHeading", "INT. HALL - DAY"), block("action", "Quiet."), block("action", "Steps.")];

  it.each([
    [
      "adds a beat before a heading",
      addBeatBefore,
      0,
      ["synopsis:", "sceneHeading:INT. HALL - DAY", "action:Quiet.", "action:Steps.", "sceneHeading:"],
      0,
    ],
    [
      "splits the scene after an action",
      splitSceneAfter,
      1,
      ["sceneHeading:INT. HALL - DAY", "action:Quiet.", "sceneHeading:", "action:Steps.", "sceneHeading:"],
      2,
    ],
    [
      "duplicates a block",
      duplicateBlock,
      1,
      ["sceneHeading:INT. HALL - DAY", "action:Quiet.", "action:Quiet.", "action:Steps.", "sceneHeading:"],
      null,
    ],
    ["deletes a block", deleteBlock, 2, ["sceneHeading:INT. HALL - DAY", "action:Quiet.", "sceneHeading:"], null],
  ] as const)("%s", (_name, action, index, expected, cursorBlock) => {
    editor = headlessEditor(SCRIPT);
    const tr = action(editor.state, posOf(editor, index));
    expect(tr).not.toBeNull();
    editor.view.dispatch(tr!);
    expect(outline(editor)).toEqual(expected);
    if (cursorBlock !== null) expect(editor.state.selection.$from.index(0)).toBe(cursorBlock);
  });

  it("leaves one empty action, followed by a heading, when the only block is deleted", () => {
    editor = headlessEditor([block("sceneHeading", "INT. HALL - DAY")]);
    editor.view.dispatch(deleteBlock(editor.state, 0)!);
    expect(outline(editor)).toEqual(["action:", "sceneHeading:"]);
  });

  it("ignores a block position that no longer starts a block", () => {
    editor = headlessEditor(SCRIPT);
    expect(duplicateBlock(editor.state, 3)).toBeNull();
  });

  it("moves a dragged block in one change, and not onto its own edges", () => {
    editor = headlessEditor(SCRIPT);
    yUndoPluginKey.getState(editor.state)?.undoManager.stopCapturing();
    const third = posOf(editor, 2);
    expect(moveBlock(editor.state, third, third)).toBeNull();
    expect(moveBlock(editor.state, third, posOf(editor, 3))).toBeNull();
    editor.view.dispatch(moveBlock(editor.state, third, 0)!);
    expect(outline(editor)).toEqual(["action:Steps.", "sceneHeading:INT. HALL - DAY", "action:Quiet.", "sceneHeading:"]);
    press(editor, "z", { mod: true });
    expect(outline(editor)).toEqual(["sceneHeading:INT. HALL - DAY", "action:Quiet.", "action:Steps.", "sceneHeading:"]);
  });
});

describe("the active block's tools", () => {
  const indicator = (target: Editor) => target.view.dom.querySelector(".block-type-indicator");

  it("marks the block holding the selection and offers its type and grip", () => {
    editor = headlessEditor([block("character", "JOHN"), block("dialogue", "Hi.")]);
    cursorIn(editor, 0, 2);
    expect(editor.view.dom.querySelector(".is-active-block")?.textContent).toContain("JOHN");
    expect(indicator(editor)?.getAttribute("title")).toBe("Character: click to change type");
    expect(indicator(editor)?.getAttribute("aria-label")).toBe("Character. Click to change block type.");
    expect(editor.view.dom.querySelector(".block-drag-handle")?.getAttribute("title")).toBe("Drag to reorder block");
  });

  it("shows no indicator for a selection across two blocks, and none in a locked script", () => {
    editor = headlessEditor([block("action", "One."), block("action", "Two.")]);
    editor.view.dispatch(editor.state.tr.setSelection(TextSelection.create(editor.state.doc, 2, 8)));
    expect(indicator(editor)).toBeNull();
    editor.destroy();
    editor = headlessEditor([block("action", "One.")], { editable: false });
    cursorIn(editor, 0, 1);
    expect(indicator(editor)).toBeNull();
    expect(editor.view.dom.querySelector(".block-drag-handle")).toBeNull();
  });

  it("asks for the block menu on a right click, and shows no menu at all in a locked script", () => {
    for (const editable of [true, false]) {
      editor = headlessEditor([block("action", "One."), block("character", "JOHN")], { editable });
      const requests: unknown[] = [];
      editor.view.dom.addEventListener("screenplay:openContextMenu", (event) => requests.push((event as CustomEvent).detail));
      editor.view.posAtCoords = () => ({ pos: posOf(editor!, 1) + 2, inside: posOf(editor!, 1), affinity: 0 });
      const click = new MouseEvent("contextmenu", { clientX: 30, clientY: 40, bubbles: true, cancelable: true });
      editor.view.dom.dispatchEvent(click);
      expect(click.defaultPrevented).toBe(true);
      expect(requests).toEqual(editable ? [{ x: 30, y: 40, blockType: "character", blockPos: posOf(editor, 1), blockIndex: 1 }] : []);
      editor.destroy();
      editor = null;
    }
  });
});

describe("element indexes", () => {
  it("count only the blocks with text", () => {
    editor = headlessEditor([
      block("action", ""),
      block("sceneHeading", "INT. HALL - DAY"),
      block("action", "  "),
      block("action", "Steps."),
    ]);
    const found = [0, 1, 2].map((index) => blockOfElementIndex(editor!.state.doc, index)?.node.textContent ?? null);
    expect(found).toEqual(["INT. HALL - DAY", "Steps.", null]);
  });
});

describe("selecting a line", () => {
  const hint = (target: Editor) => target.view.dom.querySelector(".script-select-hint");

  it("selects the line with a hint first and the whole script on the next press", () => {
    editor = headlessEditor([block("action", "One."), block("action", "Two.")]);
    cursorIn(editor, 1, 1);
    press(editor, "a", { mod: true });
    expect(editor.state.doc.textBetween(editor.state.selection.from, editor.state.selection.to)).toBe("Two.");
    expect(hint(editor)?.textContent).toBe(BLOCK_SELECT_HINT_TEXT);
    expect(hint(editor)?.getAttribute("role")).toBe("status");
    press(editor, "a", { mod: true });
    expect([editor.state.selection.from, editor.state.selection.to]).toEqual([0, editor.state.doc.content.size]);
    expect(hint(editor)).toBeNull();
  });

  it("selects everything at once in an empty line, and drops the hint on typing", () => {
    editor = headlessEditor([block("action", "One."), block("action", "")]);
    cursorIn(editor, 1);
    press(editor, "a", { alt: true });
    expect(editor.state.selection.to - editor.state.selection.from).toBe(editor.state.doc.content.size);
    cursorIn(editor, 0, 1);
    press(editor, "a", { mod: true });
    type(editor, "X");
    expect(hint(editor)).toBeNull();
  });
});
