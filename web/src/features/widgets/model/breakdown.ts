// The scene breakdown's shots in shot-list order: by position, and where positions tie by shot
// number with its digits read as numbers (1A, 1B, 2, 10).
export interface OrderedShot {
  position: number | null;
  shot_number: string | null;
}

const numberOrder = new Intl.Collator(undefined, { numeric: true, sensitivity: "base" });

export const compareBreakdownShots = (a: OrderedShot, b: OrderedShot) =>
  (a.position ?? 0) - (b.position ?? 0) || numberOrder.compare(a.shot_number ?? "", b.shot_number ?? "");
