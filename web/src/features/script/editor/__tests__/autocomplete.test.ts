import type { Editor } from "@tiptap/core";
import { afterEach, describe, expect, it } from "vitest";

import { block, cursorIn, headlessEditor, outline, press, type } from "./headlessEditor";

let editor: Editor | null = null;
afterEach(() => {
  editor?.destroy();
  editor = null;
});

// The editor has one menu per source; the one on show, else the first.
function menu(): HTMLElement {
  const menus = [...document.querySelectorAll<HTMLElement>("[data-screenplay-autocomplete]")];
  const element = menus.find((candidate) => candidate.style.display !== "none") ?? menus[0];
  if (!element) throw new Error("no autocomplete menu on the page");
  return element;
}

function rows(): string[] {
  return [...menu().querySelectorAll('[role="option"]')].map((row) => row.firstElementChild?.textContent ?? "");
}

function activeRow(): string | null {
  return menu().querySelector('[aria-selected="true"]')?.firstElementChild?.textContent ?? null;
}

const shown = () => menu().style.display !== "none";

const SPEAKERS = [
  block("character", "MARY"),
  block("dialogue", "One."),
  block("character", "MAX"),
  block("dialogue", "Two."),
  block("character", "MARK"),
  block("dialogue", "Three."),
];

describe("character completions", () => {
  it("offers names starting with the typed part, latest first and the previous speaker last", () => {
    editor = headlessEditor([block("character", "MAX"), block("dialogue", "x"), ...SPEAKERS, block("character", "")]);
    cursorIn(editor, 8);
    type(editor, "MA");
    expect(rows()).toEqual(["MAX", "MARY", "MARK"]);
    expect(activeRow()).toBe("MAX");
    press(editor, "Enter");
    expect(outline(editor)[8]).toBe("character:MAX");
    expect(shown()).toBe(false);
  });

  it("lists all names unhighlighted in an empty cue, and Enter falls through to the key map", () => {
    editor = headlessEditor([...SPEAKERS, block("character", "")]);
    cursorIn(editor, 6);
    expect(rows()).toEqual(["MAX", "MARY", "MARK"]);
    expect(activeRow()).toBeNull();
    press(editor, "Enter");
    expect(outline(editor)[6]).toBe("action:");
  });

  it.each([
    ["JOHN (v", ["(V.O.)"]],
    ["JOHN (vo", []],
    ["JOHN (", ["(V.O.)", "(O.S.)", "(CONT'D)", "(O.C.)", "(PRE-LAP)", "(FILTERED)"]],
    ["JOHN (o", ["(O.S.)", "(O.C.)"]],
  ])("offers cue extensions after %j", (typed, expected) => {
    editor = headlessEditor([block("character", "")]);
    cursorIn(editor, 0);
    type(editor, typed);
    expect(shown() ? rows() : []).toEqual(expected);
  });

  it("replaces everything from the parenthesis on with the chosen extension", () => {
    editor = headlessEditor([block("character", "")]);
    cursorIn(editor, 0);
    type(editor, "JOHN (c");
    press(editor, "Enter");
    expect(outline(editor)[0]).toBe("character:JOHN (CONT'D)");
  });

  it("shows names and hints as text, never as markup", () => {
    editor = headlessEditor([block("character", '<img src=x onerror="alert(1)">'), block("dialogue", "x"), block("character", "")]);
    cursorIn(editor, 2);
    type(editor, "<");
    expect(menu().querySelector("img")).toBeNull();
    expect(rows()).toEqual(['<IMG SRC=X ONERROR="ALERT(1)">']);
  });
});

describe("scene heading completions", () => {
  const HEADINGS = [
    block("sceneHeading", "EXT. STREET - DAY"),
    block("action", "a"),
    block("sceneHeading", "2 EXT. STATION - NIGHT"),
    block("action", "b"),
  ];

  it.each([
    ["i", ["INT.", "INT./EXT.", "I/E."]],
    [
      "INT. HOUSE - ",
      ["DAY", "NIGHT", "DAWN", "DUSK", "CONTINUOUS", "LATER", "MOMENTS LATER", "SAME", "MORNING", "AFTERNOON", "EVENING", "MAGIC HOUR"],
    ],
    ["INT. HOUSE - D", ["DAY", "DAWN", "DUSK"]],
    ["EXT. ST", ["STATION", "STREET"]],
    ["EXT. ", []],
  ])("offers completions for %j", (typed, expected) => {
    editor = headlessEditor([...HEADINGS, block("sceneHeading", "")]);
    cursorIn(editor, 4);
    type(editor, typed);
    expect(shown() ? rows() : []).toEqual(expected);
  });

  it("completes a prefix with its blank and puts the cursor after it", () => {
    editor = headlessEditor([block("sceneHeading", "")]);
    cursorIn(editor, 0);
    type(editor, "i");
    press(editor, "Enter");
    type(editor, "HOUSE");
    expect(outline(editor)[0]).toBe("sceneHeading:INT. HOUSE");
  });

  it("stays closed after Escape until the cursor moves", () => {
    editor = headlessEditor([block("sceneHeading", "")]);
    cursorIn(editor, 0);
    type(editor, "e");
    expect(shown()).toBe(true);
    press(editor, "Escape");
    expect(shown()).toBe(false);
    editor.view.dispatch(editor.state.tr.setMeta("touch", true));
    expect(shown()).toBe(false);
    type(editor, "x");
    expect(rows()).toEqual(["EXT."]);
  });
});
