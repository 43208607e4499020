import { describe, expect, test } from "vitest";

import { SHOT_OPTION_LISTS } from "@/features/shotlist/model/shotOptionLists";

import { shotSuggestions } from "../shotSuggestions";

describe("shotSuggestions", () => {
  test("the project's own values come first, trimmed, once each and sorted, then the presets not among them", () => {
    const { lists } = shotSuggestions([
      { lens: " 50mm " },
      { lens: "Zeiss 40mm" },
      { lens: "50mm" },
      { lens: "" },
      { lens: null },
      { lens: "24mm" },
    ]);
    expect(lists.lens.slice(0, 3)).toEqual(["24mm", "50mm", "Zeiss 40mm"]);
    expect(lists.lens.slice(3)).toEqual(SHOT_OPTION_LISTS.lens.filter((preset) => preset !== "24mm" && preset !== "50mm"));
    expect(lists.angle).toEqual(SHOT_OPTION_LISTS.angle);
  });

  test.each([
    {
      name: "the most used lens of a camera",
      rows: [
        ["A", "35mm"],
        ["A", "50mm"],
        ["A", "50mm"],
      ],
      lens: { A: "50mm" },
    },
    {
      name: "on a tie, the lens met first",
      rows: [
        ["A", "85mm"],
        ["A", "35mm"],
      ],
      lens: { A: "85mm" },
    },
    {
      name: "rows without a camera or a lens count for nothing",
      rows: [
        ["A", ""],
        ["", "35mm"],
        [" B ", " 24mm "],
      ],
      lens: { B: "24mm" },
    },
  ])("$name", ({ rows, lens }) => {
    const { lensForCamera } = shotSuggestions(rows.map(([camera, lens]) => ({ camera, lens })));
    expect(Object.fromEntries(lensForCamera)).toEqual(lens);
  });
});
