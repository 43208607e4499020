// Page geometry at 96 CSS pixels per inch. Pages hold the text height (the page height less an
// inch at the top and the bottom); every line is 16 px.
export type PageSize = "letter" | "a4";

export interface PageGeometry {
  textWidth: number;
  pageHeight: number;
  textHeight: number;
}

export const PAGE_GEOMETRY: Record<PageSize, PageGeometry> = {
  letter: { textWidth: 576, pageHeight: 1056, textHeight: 864 },
  a4: { textWidth: (146.5 / 25.4) * 96, pageHeight: 1123, textHeight: 931 },
};

export const LINE_HEIGHT = 16;
// A "(MORE)" / "(CONT'D)" pair or a "(CONTINUED)" line pair.
export const MARKER_HEIGHT = 32;
