import { describe, expect, it } from "vitest";

import { findMatches, stepMatch } from "../findMatches";
import { textElements } from "../scriptElements";
import { NOT_READY, replacedMessage, replaceRefusal, ROOM_NOT_CLEAR, STILL_LOADING } from "../libraryReplace";
import { countWords, documentPageText, estimatePageCount, pagesFromWords, shownPageCount } from "../pageCount";
import { textElement, textRun, type ScreenplayNode } from "../screenplayDocument";
import {
  clampZoom,
  mergeScriptSettings,
  mergeViewState,
  scriptScopeKey,
  zoomIn,
  zoomOut,
  DEFAULT_SCRIPT_SETTINGS,
} from "../scriptSettings";

const node = (type: Parameters<typeof textElement>[0], text: string) => textElement(type, [textRun(text)]);
const doc = (...content: ScreenplayNode[]) => ({ type: "doc" as const, content });

describe("zoom", () => {
  it.each([
    [1.1, zoomIn, 1.25],
    [1.1, zoomOut, 1],
    [0.55, zoomOut, 0.5],
    [2, zoomIn, 2],
    [0.5, zoomOut, 0.5],
  ])("from %s gives the next step", (from, step, expected) => {
    expect(step(from)).toBe(expected);
  });

  it.each([
    [3, 2],
    [0.1, 0.5],
    ["1.5", 1],
    [Number.NaN, 1],
    [1.3, 1.3],
  ])("clamps a stored zoom %s to %s", (stored, expected) => {
    expect(clampZoom(stored)).toBe(expected);
  });
});

describe("stored settings and view state", () => {
  it("merges a stored object over the defaults and drops what does not fit", () => {
    expect(mergeScriptSettings({ wordCount: false, pageSize: "a4", language: "xx", zoom: 9, sceneNumbers: "no" })).toEqual({
      ...DEFAULT_SCRIPT_SETTINGS,
      wordCount: false,
      pageSize: "a4",
      zoom: 2,
    });
    expect(mergeScriptSettings("garbage")).toEqual(DEFAULT_SCRIPT_SETTINGS);
  });

  it("opens the contents drawer by default on a desktop, not on a phone", () => {
    expect(mergeViewState(null, false)).toEqual({ leftOpen: true, rightOpen: false, rawMode: false });
    expect(mergeViewState(null, true)).toEqual({ leftOpen: false, rightOpen: false, rawMode: false });
    expect(mergeViewState({ rightOpen: true, leftOpen: "x" }, false)).toEqual({ leftOpen: true, rightOpen: true, rawMode: false });
  });

  it.each([
    ["p1", "s1", "p1"],
    ["", "s1", "doc-s1"],
    [null, null, "unscoped"],
  ])("scopes project %j, script %j as %s", (projectId, scriptId, scope) => {
    expect(scriptScopeKey(projectId, scriptId)).toBe(scope);
  });
});

describe("counts", () => {
  it("counts words and falls back to 250 words a page", () => {
    expect(countWords("  INT. HOUSE\n\nJohn  waits. ")).toBe(4);
    expect(countWords(" \n ")).toBe(0);
    expect([0, 1, 250, 251].map(pagesFromWords)).toEqual([0, 1, 1, 2]);
  });

  it("estimates pages from the lines each element takes", () => {
    const speech = [node("character", "JOHN"), node("dialogue", "x".repeat(70))];
    // 3 + (1 + 2 + 1) + 2 + 2 = 11 lines: one page.
    expect(estimatePageCount(doc(node("sceneHeading", "INT. HOUSE"), node("action", "a".repeat(61)), ...speech))).toBe(1);
    // A page break rounds the lines so far up to a full page.
    expect(estimatePageCount(doc(node("sceneHeading", "INT. HOUSE"), { type: "pageBreak" }, node("transition", "CUT TO:")))).toBe(2);
    const dual = {
      type: "dualDialogue",
      content: [
        { type: "dualDialogueColumn", content: speech },
        { type: "dualDialogueColumn", content: speech },
      ],
    };
    expect(estimatePageCount(doc(...Array.from({ length: 7 }, () => dual)))).toBe(2);
    expect(estimatePageCount(doc())).toBe(1);
  });

  it("prefers the pagination engine's count to the estimate while the engine runs", () => {
    const short = doc(node("sceneHeading", "INT. HOUSE"));
    expect(shownPageCount({ paginating: true, enginePages: 3, document: short, words: 2 })).toBe(3);
    expect(shownPageCount({ paginating: false, enginePages: 3, document: short, words: 2 })).toBe(1);
    expect(shownPageCount({ paginating: true, enginePages: null, document: short, words: 2 })).toBe(1);
    expect(shownPageCount({ paginating: true, enginePages: null, document: null, words: 600 })).toBe(3);
  });

  it("writes one line per top-level block, a dual dialogue's blocks on lines of their own", () => {
    const dual = {
      type: "dualDialogue",
      content: [
        { type: "dualDialogueColumn", content: [node("character", "ANN")] },
        { type: "dualDialogueColumn", content: [node("character", "BOB")] },
      ],
    };
    expect(documentPageText(doc(node("sceneHeading", "INT. HOUSE"), { type: "action" }, dual))).toBe("INT. HOUSE\n\nANN\nBOB");
  });
});

describe("find", () => {
  const text = "INT. HOUSE - DAY\n\nJOHN\nHello.\n\nMARY\nWhere is John?\n\nJOHN\nHere.\n\nJOHN\nStill here.";
  it("matches elements ignoring case", () => {
    expect(findMatches(textElements(text), "john")).toEqual([1, 4, 5, 7]);
    expect(findMatches(textElements(text), "nobody")).toEqual([]);
    expect(findMatches(textElements(text), "")).toEqual([]);
  });

  it("wraps at both ends", () => {
    expect([stepMatch(2, 3, 1), stepMatch(0, 3, -1), stepMatch(0, 0, 1)]).toEqual([0, 2, 0]);
  });
});

describe("bringing a library script in", () => {
  const clear = { others: 0, otherUsers: [], unidentified: 0 };
  const base = { scriptId: "s1", sourceTitle: "Pilot", sourceText: "INT. HOUSE", contentReady: true, peers: clear };
  it.each([
    [{ scriptId: null }, NOT_READY],
    [{ sourceText: "  \n" }, '"Pilot" has no saved text to bring in.'],
    [{ contentReady: false }, STILL_LOADING],
    [{ peers: { others: 1, otherUsers: [], unidentified: 1 } }, ROOM_NOT_CLEAR],
    [
      { peers: { others: 2, otherUsers: ["Ann"], unidentified: 1 } },
      "Ann is editing this script right now. Replacing it would overwrite their work, so this is blocked until they close it.",
    ],
    [
      { peers: { others: 2, otherUsers: ["Ann", "Bob"], unidentified: 0 } },
      "Ann, Bob are editing this script right now. Replacing it would overwrite their work, so this is blocked until they close it.",
    ],
    [{ peers: { others: 1, otherUsers: [], unidentified: 0 } }, null],
  ])("refuses %j with its message", (change, expected) => {
    expect(replaceRefusal({ ...base, ...change })).toBe(expected);
  });

  it("mentions the other tabs only when there are some", () => {
    expect(replacedMessage("Pilot", true)).toContain("Any other tab you have open");
    expect(replacedMessage("Pilot", false)).toBe('Loaded "Pilot". The previous text is saved in Versions.');
  });
});
