// How many of a toolbar's controls stay in the bar: the leading ones that fit its width, with room
// for the "More" button as soon as one of them has to leave. Pure, so it is tested as a table.

export interface ToolbarFit {
  /** Width of each control in the bar's order, in pixels; null while it has not been measured. */
  widths: readonly (number | null)[];
  /** Width the bar may take. */
  available: number;
  /** Space between two neighbours. */
  gap: number;
  /** Width of the "More" button. */
  moreWidth: number;
}

/** The natural width of the whole row of controls, without the "More" button. */
export function naturalToolbarWidth(widths: readonly number[], gap: number): number {
  return widths.reduce((sum, width) => sum + width, 0) + gap * Math.max(0, widths.length - 1);
}

/**
 * The number of leading controls shown in the bar; the rest move into the "More" menu, last first.
 * A control not measured yet is shown, so that it can be measured; so is every control of a bar
 * that has no width at all, which is not laid out (hidden, or not drawn by a browser).
 */
export function shownToolbarCount({ widths, available, gap, moreWidth }: ToolbarFit): number {
  if (available <= 0 || widths.some((width) => width === null)) return widths.length;
  const measured = widths as readonly number[];
  // Sub-pixel rounding of the measured boxes must not fold a control that just fits.
  const room = available + 0.5;
  if (naturalToolbarWidth(measured, gap) <= room) return measured.length;
  let used = moreWidth;
  let shown = 0;
  for (const width of measured) {
    if (used + gap + width > room) break;
    used += gap + width;
    shown += 1;
  }
  return shown;
}
