// How a name tag's fields flow into rows: each field is an icon and its text, no wider than a
// row; fields that would pass the row width start the next row.
import type { NametagField } from "./nametagFields";

export const NAMETAG_METRICS = {
  fontSize: 11,
  fontWeight: 600,
  lineHeight: 14,
  icon: 12,
  iconGap: 4,
  rowWidth: 304,
  fieldGap: 10,
  rowGap: 4,
  paddingX: 8,
  paddingY: 4,
} as const;

const M = NAMETAG_METRICS;

// Text wraps inside its field where the field reaches the row width.
export const NAMETAG_TEXT_WIDTH = M.rowWidth - M.icon - M.iconGap;

export interface TextSize {
  width: number;
  height: number;
}

export interface PlacedNametagField extends NametagField {
  // Offsets from the tag's top left corner.
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface NametagLayout {
  width: number;
  height: number;
  fields: PlacedNametagField[];
}

// `measure` gives the size of a text wrapped at `NAMETAG_TEXT_WIDTH`; no fields, no tag.
export function layoutNametag(fields: readonly NametagField[], measure: (text: string) => TextSize): NametagLayout | null {
  if (fields.length === 0) return null;
  const placed: PlacedNametagField[] = [];
  let rowTop = 0;
  let rowWidth = 0;
  let rowHeight = 0;
  let widest = 0;
  for (const field of fields) {
    const text = measure(field.text);
    const width = Math.min(M.rowWidth, Math.ceil(text.width) + M.icon + M.iconGap);
    const height = Math.max(M.lineHeight, text.height);
    if (rowWidth > 0 && rowWidth + M.fieldGap + width > M.rowWidth) {
      rowTop += rowHeight + M.rowGap;
      rowWidth = 0;
      rowHeight = 0;
    }
    const left = rowWidth === 0 ? 0 : rowWidth + M.fieldGap;
    placed.push({ ...field, x: M.paddingX + left, y: M.paddingY + rowTop, width, height });
    rowWidth = left + width;
    rowHeight = Math.max(rowHeight, height);
    widest = Math.max(widest, rowWidth);
  }
  return { width: widest + 2 * M.paddingX, height: rowTop + rowHeight + 2 * M.paddingY, fields: placed };
}
