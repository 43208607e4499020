// When the table draws only the rows in view: always, never, or above a row count.
export interface VirtualizeOptions {
  threshold?: number;
  estimateSize?: number;
  overscan?: number;
}

export type Virtualize = boolean | VirtualizeOptions;

export const VIRTUALIZE_THRESHOLD = 100;
export const DEFAULT_OVERSCAN = 8;

export interface Virtualization {
  on: boolean;
  estimateSize: number;
  overscan: number;
}

export function virtualizationOf(virtualize: Virtualize | undefined, rowCount: number, rowHeight: number): Virtualization {
  const options = typeof virtualize === "object" ? virtualize : {};
  const threshold = options.threshold ?? VIRTUALIZE_THRESHOLD;
  const on = typeof virtualize === "boolean" ? virtualize : rowCount > threshold;
  return { on, estimateSize: options.estimateSize ?? rowHeight, overscan: options.overscan ?? DEFAULT_OVERSCAN };
}
