// The snapping switch of every canvas, kept in this browser: "0" is off, anything else on.
export const SNAPPING_STORAGE_KEY = "reelmark-canvas-snapping";

export function readSnapping(storage: Pick<Storage, "getItem"> | null | undefined): boolean {
  try {
    return storage?.getItem(SNAPPING_STORAGE_KEY) !== "0";
  } catch {
    return true;
  }
}

export function writeSnapping(storage: Pick<Storage, "setItem"> | null | undefined, on: boolean): void {
  try {
    storage?.setItem(SNAPPING_STORAGE_KEY, on ? "1" : "0");
  } catch {
    // A full or blocked storage only loses the preference.
  }
}
