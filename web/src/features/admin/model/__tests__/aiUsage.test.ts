import { describe, expect, it } from "vitest";

import { formatCompact, formatUsd } from "../aiUsage";

describe("formatUsd", () => {
  it.each([
    [0.00042, "$0.0004"],
    [3.5, "$3.50"],
    [250, "$250"],
    [0, "$0.0000"],
    [99.999, "$100.00"],
  ])("%f reads %s", (amount, text) => {
    expect(formatUsd(amount)).toBe(text);
  });

  it("writes token counts compactly", () => {
    expect(formatCompact(1234)).toBe("1.2K");
  });
});
