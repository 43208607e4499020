import { describe, expect, it } from "vitest";

import {
  charactersLine,
  coverageTooltip,
  deriveScriptStats,
  mergeSnapshot,
  placeOfLocation,
  reconcileIncompleteTags,
  scriptCoverage,
} from "../scriptStats";

describe("script derivation", () => {
  it.each([
    [["INT. HOUSE - KITCHEN - DAY"], ["HOUSE"]],
    [["EXT. PARK"], ["PARK"]],
    [["INT. HOUSE - KITCHEN - DAY", "INT. HOUSE - HALL - NIGHT"], ["HOUSE"]],
    [["INT. X-RAY LAB - DAY"], ["X-RAY LAB"]],
    [
      ["EXT. WAREHOUSE – LOADING BAY - NIGHT", "INT./EXT. CAR—MOVING - DAY"],
      ["WAREHOUSE", "CAR—MOVING"],
    ],
    [["12 INT. CO-OP - NIGHT"], ["CO-OP"]],
  ])("the headings %j give the places %j", (headings, places) => {
    expect(deriveScriptStats(headings.join("\n\nAction.\n\n")).locations).toEqual(places);
  });

  it("keeps a place that is all dash-separated parts", () => {
    expect(placeOfLocation("INT. - ")).toBe("-");
  });

  // Each paragraph is three of the page's lines, its blank one included, as the script page
  // estimates them.
  it.each([
    [112, 7],
    [100, 6],
    [0, 0],
  ])("%i one-line paragraphs estimate %d pages", (lines, pages) => {
    const text = Array.from({ length: lines }, (_, i) => `Line ${i}`).join("\n\n");
    const stats = deriveScriptStats(text);
    expect([stats.blockCount, stats.pageEst]).toEqual([lines, pages]);
  });
});

describe("reconciling the server's figures", () => {
  it.each([
    [{ total_blocks: 8, unlinked_blocks: 6 }, 10, { total_blocks: 10, unlinked_blocks: 8, incomplete_percent: 80 }],
    [{ total_blocks: 12, unlinked_blocks: 2 }, 10, { total_blocks: 10, unlinked_blocks: 10, incomplete_percent: 100 }],
    [null, 3, { total_blocks: 3, unlinked_blocks: 3, incomplete_percent: 100 }],
    [{ total_blocks: 3, unlinked_blocks: 1 }, 3, { total_blocks: 3, unlinked_blocks: 1, incomplete_percent: 33.3 }],
    [{ total_blocks: 0, unlinked_blocks: 0 }, 0, { total_blocks: 0, unlinked_blocks: 0, incomplete_percent: 0 }],
  ])("server %o against %i lines gives %o", (server, lines, result) => {
    expect(reconcileIncompleteTags(server, lines)).toEqual(result);
  });

  it("takes the counts from the text and the title from the server, else the script", () => {
    const derivation = { scriptId: "s", title: "Draft", sceneCount: 2, blockCount: 9, pageEst: 0.2 };
    expect(mergeSnapshot({ script_title: "", characters: ["A"], scene_count: 7, block_count: 70, page_est: 1.3 }, derivation)).toEqual({
      script_title: "Draft",
      characters: ["A"],
      scene_count: 2,
      block_count: 9,
      page_est: 0.2,
    });
    expect(mergeSnapshot(null, { ...derivation, scriptId: null })).toBeNull();
  });

  it("lists six characters and how many more", () => {
    expect(charactersLine(["A", "B", "C", "D", "E", "F", "G", "H"])).toBe("A · B · C · D · E · F +2 more");
    expect(charactersLine(["A", "B"])).toBe("A · B");
  });

  it("explains a shot list that reaches 7 of 10 scenes with 5 linked", () => {
    const anchors = Array.from({ length: 10 }, (_, i) => `s${i}`);
    const coverage = scriptCoverage(10, anchors, [...anchors.slice(0, 7), "elsewhere", null], anchors.slice(0, 5));
    expect(coverage).toEqual({ scriptScenes: 10, coveredScenes: 7, linkedScenes: 5, anchorScenes: 10, agrees: false });
    expect(coverageTooltip(coverage)).toBe(
      "10 scenes in the script, 7 reached by the shotlist, 5 carrying a shot link. Only 10 can be linked at all, because the parsed scene rows are from the last import.",
    );
    expect(coverageTooltip(scriptCoverage(1, ["a"], ["a"], ["a"]))).toBe("Script scenes, shotlist coverage and shot links all agree at 1");
  });
});
