import { describe, expect, it } from "vitest";

import { isPresetActive, presetSummaryLines } from "../presetSummary";

describe("isPresetActive", () => {
  it.each([
    ["the empty preset", {}, false],
    ["only an empty columns object", { columns: {} }, false],
    ["an empty block list and a null layout", { overviewBlocks: [], overviewLayout: null }, false],
    ["a plain text value", { toolbarStyle: "icon-only" }, false],
    ["one default view", { defaultViews: { shotlist: "cards" } }, true],
    ["one overview block", { overviewBlocks: [{ type: "shot-completion" }] }, true],
  ])("%s: %s", (_name, preset, active) => {
    expect(isPresetActive(preset)).toBe(active);
  });
});

describe("presetSummaryLines", () => {
  it.each([
    [
      { columns: { shotlist: { widths: { lens: 90 } }, gear: {} }, defaultViews: { shotlist: "cards" } },
      ["1 table layout configured", "1 default view set", "Overview widget layout: not set"],
    ],
    [
      { columns: { shotlist: { a: 1 }, people: { b: 2 } }, defaultViews: {}, overviewLayout: { kind: "builtin", builtinId: "production" } },
      ["2 table layouts configured", "0 default views set", "Overview widget layout: saved"],
    ],
    [
      { overviewBlocks: [{ type: "scene-readiness" }] },
      ["0 table layouts configured", "0 default views set", "Overview widget layout: saved"],
    ],
  ] as const)("sums up %o", (preset, lines) => {
    expect(presetSummaryLines(preset)).toEqual(lines);
  });
});
