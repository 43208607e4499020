// The five sizes a block can take, with their spans on the 12-column scale and their slots on
// the 8-column grid, and the conversions between them.

export const WIDGET_SIZES = ["square", "wide", "tall", "large", "full"] as const;
export type WidgetSize = (typeof WIDGET_SIZES)[number];

export const WIDGET_SIZE_LABELS: Readonly<Record<WidgetSize, string>> = {
  square: "Square",
  wide: "Wide",
  tall: "Tall",
  large: "Large",
  full: "Full",
};

export interface Span {
  colSpan: number;
  rowSpan: number;
}

export interface Slots {
  slotW: number;
  slotH: number;
}

export const WIDGET_SIZE_SPANS: Readonly<Record<WidgetSize, Span>> = {
  square: { colSpan: 4, rowSpan: 1 },
  wide: { colSpan: 8, rowSpan: 1 },
  tall: { colSpan: 4, rowSpan: 2 },
  large: { colSpan: 12, rowSpan: 2 },
  full: { colSpan: 12, rowSpan: 1 },
};

export const WIDGET_SIZE_SLOTS: Readonly<Record<WidgetSize, Slots>> = {
  square: { slotW: 2, slotH: 2 },
  wide: { slotW: 4, slotH: 2 },
  tall: { slotW: 2, slotH: 4 },
  large: { slotW: 4, slotH: 4 },
  full: { slotW: 8, slotH: 2 },
};

export const WIDGET_SIZE_UNITS: Readonly<Record<WidgetSize, { cols: number; rows: number }>> = {
  square: { cols: 1, rows: 1 },
  wide: { cols: 2, rows: 1 },
  tall: { cols: 1, rows: 2 },
  large: { cols: 2, rows: 2 },
  full: { cols: 8, rows: 1 },
};

export function sizeFromSpan(colSpan: number, rowSpan: number): WidgetSize {
  if (colSpan >= 12 && rowSpan <= 1) return "full";
  if (rowSpan >= 2 && colSpan >= 8) return "large";
  if (rowSpan >= 2) return "tall";
  if (colSpan >= 8) return "wide";
  return "square";
}

export function sizeFromSlots(slotW: number, slotH: number): WidgetSize | null {
  return WIDGET_SIZES.find((size) => WIDGET_SIZE_SLOTS[size].slotW === slotW && WIDGET_SIZE_SLOTS[size].slotH === slotH) ?? null;
}

const isSlot = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value) && value >= 1;

/** The slots a block occupies: its own when both are usable numbers, else those of its spans. */
export function slotsOfBlock(block: {
  colSpan?: number | null;
  rowSpan?: number | null;
  slotW?: number | null;
  slotH?: number | null;
}): Slots {
  if (isSlot(block.slotW) && isSlot(block.slotH)) return { slotW: block.slotW, slotH: block.slotH };
  return WIDGET_SIZE_SLOTS[sizeFromSpan(block.colSpan || 4, block.rowSpan || 1)];
}

export function firstSupportedSize(definition: { default_size: WidgetSize; supported_sizes: readonly WidgetSize[] }): WidgetSize {
  return WIDGET_SIZES.find((size) => definition.supported_sizes.includes(size)) ?? definition.default_size;
}

/** Icon names of the size buttons. */
export const WIDGET_SIZE_ICONS: Readonly<Record<WidgetSize, string>> = {
  square: "square",
  wide: "rectangle-horizontal",
  tall: "rectangle-vertical",
  large: "maximize",
  full: "stretch-horizontal",
};

/** The sizes two units wide, where widgets lay out side by side. */
export const isWideSize = (size: WidgetSize) => size === "wide" || size === "large";
