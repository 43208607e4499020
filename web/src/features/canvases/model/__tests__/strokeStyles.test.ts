import { describe, expect, it } from "vitest";

import { geoStrokeRules, readGeoStroke, textOutlineRules } from "../strokeStyles";

describe("readGeoStroke", () => {
  it.each([
    [
      { strokeOn: true, strokeColor: "#112233", strokeWidth: 40 },
      { on: true, color: "#112233", width: 24 },
    ],
    [
      { strokeOn: "yes", strokeColor: "red", strokeWidth: "5" },
      { on: false, color: "#F6F3EF", width: 3 },
    ],
    [
      { strokeOn: true, strokeColor: "#11223366", strokeWidth: 0 },
      { on: true, color: "#11223366", width: 1 },
    ],
  ])("%j reads as %j", (meta, expected) => expect(readGeoStroke(meta)).toEqual(expected));
});

describe("rules built from room content", () => {
  it("write plain shape ids and hex colours only", () => {
    const rules = geoStrokeRules([
      { id: "shape:ok_1", meta: { strokeOn: true, strokeColor: "#6c8ebf", strokeWidth: 4 } },
      { id: 'shape:x"] , body { display: none } [a="', meta: { strokeOn: true, strokeColor: "#6c8ebf" } },
      { id: "shape:evil", meta: { strokeOn: true, strokeColor: "red; } body { display: none" } },
    ]);
    expect(rules).toBe(
      '.tl-shape[data-shape-id="shape:ok_1"] svg path { stroke: #6c8ebf !important; stroke-width: 4px !important; }\n' +
        '.tl-shape[data-shape-id="shape:evil"] svg path { stroke: #F6F3EF !important; stroke-width: 3px !important; }',
    );
    expect(rules).not.toContain("body");
  });

  it("outline only plainly named texts that ask for it", () => {
    const rules = textOutlineRules([
      { id: "shape:t1", meta: { textOutline: true } },
      { id: "shape:t2", meta: { textOutline: "true" } },
      { id: "shape:t3}{", meta: { textOutline: true } },
    ]);
    expect(rules).toContain('[data-shape-id="shape:t1"]');
    expect(rules).not.toContain("shape:t2");
    expect(rules).not.toContain("shape:t3");
  });
});
