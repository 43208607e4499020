import { describe, expect, it } from "vitest";

import { PREVIEW_WIDTHS, previewScale } from "../responsivePreview";

describe("previewScale", () => {
  it.each([
    [640, [50, 33, 25, 13], [450, 300, 225, 112.5]],
    [1600, [100, 83, 63, 31], [900, 750, 562.5, 281.25]],
  ])("at column width %i", (column, percents, heights) => {
    const scales = PREVIEW_WIDTHS.map((width) => previewScale(width, column));
    expect(scales.map((s) => s.percent)).toEqual(percents);
    expect(scales.map((s) => s.shownHeight)).toEqual(heights);
  });
});
