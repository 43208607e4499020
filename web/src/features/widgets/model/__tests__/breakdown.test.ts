import { describe, expect, it } from "vitest";

import { compareBreakdownShots } from "../breakdown";

describe("compareBreakdownShots", () => {
  it.each([
    [
      "by position first",
      [
        ["1B", 0],
        ["1A", 1],
      ],
      ["1B", "1A"],
    ],
    [
      "by shot number where positions tie",
      [
        ["1B", 0],
        ["1A", 0],
      ],
      ["1A", "1B"],
    ],
    [
      "numbers by value, not as text",
      [
        ["10", 0],
        ["2", 0],
        ["1A", 0],
      ],
      ["1A", "2", "10"],
    ],
    [
      "missing position as 0, missing number first",
      [
        ["1A", null],
        [null, 0],
        ["1B", 2],
      ],
      [null, "1A", "1B"],
    ],
  ] as const)("orders %s", (_, shots, expected) => {
    const rows = shots.map(([shot_number, position]) => ({ shot_number, position }));
    expect(rows.sort(compareBreakdownShots).map((row) => row.shot_number)).toEqual(expected);
  });
});
