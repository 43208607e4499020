import type { Editor } from "@tiptap/core";
import { afterEach, describe, expect, it } from "vitest";

import { block, cursorIn, cursorOffset, headlessEditor, outline, type } from "./headlessEditor";

let editor: Editor | null = null;
afterEach(() => {
  editor?.destroy();
  editor = null;
});

// The script before, the text typed at the end of the first block, and the blocks after.
const RULE_CASES: { name: string; blocks: [string, string][]; typed: string; expected: string[]; sceneNumber?: string | null }[] = [
  {
    name: "a heading prefix makes a scene heading",
    blocks: [["action", ""]],
    typed: "int. ",
    expected: ["sceneHeading:int. "],
    sceneNumber: null,
  },
  {
    name: "a numbered prefix keeps the number apart",
    blocks: [["action", ""]],
    typed: "12A int. ",
    expected: ["sceneHeading:int. "],
    sceneNumber: "12A",
  },
  { name: "a prefix inside a heading changes nothing", blocks: [["sceneHeading", ""]], typed: "ext. ", expected: ["sceneHeading:ext. "] },
  { name: "FADE IN: is centred", blocks: [["action", ""]], typed: "FADE IN:", expected: ["centered:FADE IN:", "sceneHeading:"] },
  { name: "FADE OUT. is a transition", blocks: [["action", ""]], typed: "FADE OUT.", expected: ["transition:FADE OUT.", "sceneHeading:"] },
  {
    name: "a transition line retypes as the colon is typed",
    blocks: [["action", ""]],
    typed: "CUT TO:",
    expected: ["transition:CUT TO:", "sceneHeading:"],
  },
  { name: "lower-case words are no transition", blocks: [["action", ""]], typed: "cut to:", expected: ["action:cut to:", "sceneHeading:"] },
  {
    name: "'> ' is removed and centres the block",
    blocks: [["action", ""]],
    typed: "> THE END",
    expected: ["centered:THE END", "sceneHeading:"],
  },
  {
    name: "'===' gives a page break and a fresh action",
    blocks: [["action", ""]],
    typed: "===",
    expected: ["pageBreak:", "action:", "sceneHeading:"],
  },
  {
    name: "'(' in an empty dialogue gives a parenthetical",
    blocks: [["dialogue", ""]],
    typed: "(",
    expected: ["parenthetical:", "sceneHeading:"],
  },
  {
    name: "'(' after an action is just typed",
    blocks: [
      ["action", "a"],
      ["action", ""],
    ],
    typed: "(",
    expected: ["action:a", "action:(", "sceneHeading:"],
  },
  {
    name: "'(' right after a cue gives a parenthetical",
    blocks: [
      ["character", "JOHN"],
      ["action", ""],
    ],
    typed: "(beat",
    expected: ["character:JOHN", "parenthetical:beat", "sceneHeading:"],
  },
];

describe("the screenplay input rules", () => {
  it.each(RULE_CASES)("$name", ({ blocks, typed, expected, sceneNumber }) => {
    editor = headlessEditor(blocks.map(([t, text]) => block(t, text)));
    const target = blocks.length - 1;
    cursorIn(editor, target);
    type(editor, typed);
    expect(outline(editor).slice(0, expected.length)).toEqual(expected);
    if (sceneNumber !== undefined) expect(editor.state.doc.child(target).attrs.sceneNumber).toBe(sceneNumber);
  });

  it("puts the cursor into the action after a page break", () => {
    editor = headlessEditor([block("action", "Before."), block("action", "")]);
    cursorIn(editor, 1);
    type(editor, "===x");
    expect(outline(editor)).toEqual(["action:Before.", "pageBreak:", "action:x", "sceneHeading:"]);
    expect(cursorOffset(editor)).toEqual({ index: 2, offset: 1 });
  });

  it("applies no rule outside the text typed from the block's start", () => {
    editor = headlessEditor([block("action", "She says")]);
    cursorIn(editor, 0);
    type(editor, " int. ");
    expect(outline(editor)[0]).toBe("action:She says int. ");
  });
});
