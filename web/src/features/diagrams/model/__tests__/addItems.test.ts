import { describe, expect, it } from "vitest";

import { addItemsPlacement, filterAddItems, tileArtScale } from "../addItems";
import { sceneryEntry } from "../scenery";

const labelOf = (kind: Parameters<typeof sceneryEntry>[0]) => sceneryEntry(kind).label;
const captions = (query: string) => filterAddItems(query, labelOf).groups.flatMap((g) => g.items.map((i) => i.caption));

describe("filterAddItems", () => {
  it("shows every group and tone for an empty query", () => {
    const match = filterAddItems("  ", labelOf);
    expect(match.groups.map((g) => g.name)).toEqual(["People", "Nature", "Furniture", "Set"]);
    expect(match.groups.flatMap((g) => g.items)).toHaveLength(24);
    expect(match.tones).toEqual(["info", "warning", "danger"]);
  });

  it.each([
    ["lab", [], ["info", "warning", "danger"]],
    ["ARM", ["Arm chair"], []],
    ["seated", ["Sitting"], []],
    ["warn", [], ["warning"]],
    ["xyz", [], []],
  ])("%j matches %j and the tones %j", (query, items, tones) => {
    expect(captions(query)).toEqual(items);
    expect(filterAddItems(query, labelOf).tones).toEqual(tones);
  });
});

describe("addItemsPlacement", () => {
  const viewport = { width: 1200, height: 800 };
  it.each([
    ["with no toolbar", null, 30, 433],
    ["beside a toolbar on the left", { left: 300, right: 700, top: 740, bottom: 788 }, 30, 433],
    ["above a toolbar reaching the bottom right", { left: 600, right: 940, top: 740, bottom: 788 }, 74, 433],
    ["above a tall toolbar", { left: 600, right: 1180, top: 300, bottom: 788 }, 514, 226],
  ])("%s", (_, toolbar, bottom, regionHeight) => {
    expect(addItemsPlacement(viewport, toolbar)).toEqual({ right: 35, bottom, regionHeight });
  });

  it("never gives the scroll region a negative height", () => {
    expect(addItemsPlacement({ width: 400, height: 50 }, null).regionHeight).toBe(0);
  });
});

describe("tileArtScale", () => {
  it("fits the art into 80 × 63", () => {
    expect(tileArtScale(460, 207.146)).toBeCloseTo(80 / 460, 9);
    expect(tileArtScale(41, 100)).toBeCloseTo(0.63, 9);
  });
});
