import { afterEach, describe, expect, it } from "vitest";

import { cycleStep, ELEMENT_CYCLE } from "../keys/elementTables";
import { block, cursorIn, headlessEditor, outline, press, type, type Keys } from "./headlessEditor";
import type { Editor } from "@tiptap/core";

let editor: Editor | null = null;
afterEach(() => {
  editor?.destroy();
  editor = null;
});

interface KeyCase {
  name: string;
  blocks: [string, string][];
  at?: [number, number?];
  keys: [string, Keys?][];
  expected: string[];
}

// Each case: the script, where the cursor stands, the keys pressed and the resulting blocks.
const KEY_CASES: KeyCase[] = [
  {
    name: "Enter after a heading opens an action",
    blocks: [["sceneHeading", "INT. HOUSE - DAY"]],
    keys: [["Enter"]],
    expected: ["sceneHeading:INT. HOUSE - DAY", "action:", "sceneHeading:"],
  },
  {
    name: "Enter on an empty action makes a character",
    blocks: [["action", ""]],
    keys: [["Enter"]],
    expected: ["character:", "sceneHeading:"],
  },
  {
    name: "Enter after a name opens dialogue",
    blocks: [["character", "JOHN"]],
    keys: [["Enter"]],
    expected: ["character:JOHN", "dialogue:", "sceneHeading:"],
  },
  {
    name: "Enter after speech opens more dialogue",
    blocks: [["dialogue", "Hello."]],
    keys: [["Enter"]],
    expected: ["dialogue:Hello.", "dialogue:", "sceneHeading:"],
  },
  {
    name: "Enter on an empty dialogue makes a character",
    blocks: [["dialogue", ""]],
    keys: [["Enter"]],
    expected: ["character:", "sceneHeading:"],
  },
  {
    name: "Enter on an empty parenthetical makes dialogue",
    blocks: [["parenthetical", ""]],
    keys: [["Enter"]],
    expected: ["dialogue:", "sceneHeading:"],
  },
  {
    name: "Enter after a transition opens a heading",
    blocks: [["transition", "CUT TO:"]],
    keys: [["Enter"]],
    expected: ["transition:CUT TO:", "sceneHeading:", "sceneHeading:"],
  },
  { name: "Enter on an empty section does nothing", blocks: [["section", ""]], keys: [["Enter"]], expected: ["section:", "sceneHeading:"] },
  {
    name: "Enter in the middle of an action splits it without detection",
    blocks: [["action", "SARAH WAITS"]],
    at: [0, 5],
    keys: [["Enter"]],
    expected: ["action:SARAH", "action: WAITS", "sceneHeading:"],
  },
  {
    name: "an action reading as a cue becomes a character on Enter",
    blocks: [["action", "SARAH"]],
    keys: [["Enter"]],
    expected: ["character:SARAH", "dialogue:", "sceneHeading:"],
  },
  {
    name: "an action reading as a transition becomes one on Enter",
    blocks: [["action", "SMASH CUT TO:"]],
    keys: [["Enter"]],
    expected: ["transition:SMASH CUT TO:", "sceneHeading:", "sceneHeading:"],
  },
  {
    name: "Mod+Enter splits with no detection",
    blocks: [["action", "SARAH"]],
    keys: [["Enter", { mod: true }]],
    expected: ["action:SARAH", "action:", "sceneHeading:"],
  },
  {
    name: "Mod+Enter splits an empty block too",
    blocks: [["character", ""]],
    keys: [["Enter", { mod: true }]],
    expected: ["character:", "dialogue:", "sceneHeading:"],
  },
  {
    name: "Shift+Enter opens the next element instead of a line break",
    blocks: [["dialogue", "Wait"]],
    keys: [["Enter", { shift: true }]],
    expected: ["dialogue:Wait", "dialogue:", "sceneHeading:"],
  },
  {
    name: "Tab on an empty character gives a parenthetical",
    blocks: [["character", ""]],
    keys: [["Tab"]],
    expected: ["parenthetical:", "sceneHeading:"],
  },
  {
    name: "Tab on a name retypes it to a parenthetical",
    blocks: [["character", "JOHN"]],
    keys: [["Tab"]],
    expected: ["parenthetical:JOHN", "sceneHeading:"],
  },
  {
    name: "Tab on dialogue gives a transition",
    blocks: [["dialogue", "Go."]],
    keys: [["Tab"]],
    expected: ["transition:Go.", "sceneHeading:"],
  },
  {
    name: "Shift+Tab on an empty heading gives a shot",
    blocks: [
      ["sceneHeading", ""],
      ["action", "x"],
    ],
    at: [0],
    keys: [["Tab", { shift: true }]],
    expected: ["shot:", "action:x", "sceneHeading:"],
  },
  {
    name: "Shift+Tab on a parenthetical gives a character",
    blocks: [["parenthetical", "beat"]],
    keys: [["Tab", { shift: true }]],
    expected: ["character:beat", "sceneHeading:"],
  },
  { name: "Tab on an empty note goes to a heading", blocks: [["note", ""]], keys: [["Tab"]], expected: ["sceneHeading:", "sceneHeading:"] },
  {
    name: "Backspace at the start of a character makes an action and keeps the text",
    blocks: [
      ["action", "x"],
      ["character", "JOHN"],
    ],
    at: [1, 0],
    keys: [["Backspace"]],
    expected: ["action:x", "action:JOHN", "sceneHeading:"],
  },
  {
    name: "Backspace at the start of an action joins it with the previous block",
    blocks: [
      ["action", "One."],
      ["action", "Two."],
    ],
    at: [1, 0],
    keys: [["Backspace"]],
    expected: ["action:One.Two.", "sceneHeading:"],
  },
  {
    name: "Backspace at the start of a parenthetical makes dialogue",
    blocks: [["parenthetical", "beat"]],
    at: [0, 0],
    keys: [["Backspace"]],
    expected: ["dialogue:beat", "sceneHeading:"],
  },
  {
    name: "Alt+3 retypes to a character",
    blocks: [["action", "MARY"]],
    keys: [["3", { alt: true }]],
    expected: ["character:MARY", "sceneHeading:"],
  },
  {
    name: "Alt+7 retypes to a shot",
    blocks: [["action", "ANGLE ON"]],
    keys: [["7", { alt: true }]],
    expected: ["shot:ANGLE ON", "sceneHeading:"],
  },
];

describe("the screenplay keyboard map", () => {
  it.each(KEY_CASES)("$name", ({ blocks, at, keys, expected }) => {
    editor = headlessEditor(blocks.map(([t, text]) => block(t, text)));
    cursorIn(editor, at?.[0] ?? 0, at?.[1]);
    for (const [key, mods] of keys) press(editor, key, mods);
    expect(outline(editor)).toEqual(expected);
  });

  it("keeps the cue detection its own undo step", () => {
    editor = headlessEditor([block("action", "")]);
    cursorIn(editor, 0);
    type(editor, "SARAH");
    press(editor, "Enter");
    expect(outline(editor)).toEqual(["character:SARAH", "dialogue:", "sceneHeading:"]);
    press(editor, "z", { mod: true });
    expect(outline(editor)).toEqual(["action:SARAH", "action:", "sceneHeading:"]);
  });

  it("follows the writer's rhythm from a heading to the next cue", () => {
    editor = headlessEditor([block("sceneHeading", "")]);
    cursorIn(editor, 0);
    type(editor, "INT. HOUSE - DAY");
    press(editor, "Enter");
    type(editor, "Rain.");
    press(editor, "Enter");
    press(editor, "Enter");
    type(editor, "JOHN");
    press(editor, "Enter");
    type(editor, "Who's there?");
    press(editor, "Enter");
    press(editor, "Enter");
    expect(outline(editor).slice(0, 6)).toEqual([
      "sceneHeading:INT. HOUSE - DAY",
      "action:Rain.",
      "character:JOHN",
      "dialogue:Who's there?",
      "character:",
      "sceneHeading:",
    ]);
  });

  it("leaves keys in a page break to the toolkit", () => {
    editor = headlessEditor([block("action", "a"), { type: "pageBreak" }, block("action", "b")]);
    editor.commands.setNodeSelection(3);
    expect(press(editor, "Tab").defaultPrevented).toBe(false);
  });
});

describe("the element cycle", () => {
  it("walks forward and back through the seven types and returns", () => {
    const forward = ELEMENT_CYCLE.map((t) => cycleStep(t, 1));
    expect(forward).toEqual(["action", "character", "parenthetical", "dialogue", "transition", "shot", "sceneHeading"]);
    expect(ELEMENT_CYCLE.map((t) => cycleStep(cycleStep(t, 1), -1))).toEqual([...ELEMENT_CYCLE]);
    expect([cycleStep("note", 1), cycleStep("centered", -1)]).toEqual(["sceneHeading", "sceneHeading"]);
  });

  it("steps an empty block round the whole cycle with Tab and back with Shift+Tab", () => {
    editor = headlessEditor([block("sceneHeading", ""), block("action", "x")]);
    cursorIn(editor, 0);
    const seen: string[] = [];
    for (let i = 0; i < 7; i += 1) {
      press(editor, "Tab");
      seen.push(editor.state.doc.child(0).type.name);
    }
    expect(seen).toEqual(["action", "character", "parenthetical", "dialogue", "transition", "shot", "sceneHeading"]);
    press(editor, "Tab", { shift: true });
    expect(editor.state.doc.child(0).type.name).toBe("shot");
  });
});
