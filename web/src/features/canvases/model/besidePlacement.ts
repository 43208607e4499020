// Where new cards go beside a shape: to its right, skipping past whatever already stands there.

export interface Box {
  x: number;
  y: number;
  w: number;
  h: number;
}

export const BESIDE_GAP = 24;

const overlaps = (a: Box, b: Box) => a.x < b.x + b.w && a.x + a.w > b.x && a.y < b.y + b.h && a.y + a.h > b.y;

/** A free top-left corner for a w x h box right of `target`, or null when none was found in time. */
export function placeBeside(target: Box, others: readonly Box[], w: number, h: number): { x: number; y: number } | null {
  const slot = { x: target.x + target.w + BESIDE_GAP, y: target.y, w, h };
  for (let tries = 0; tries <= others.length; tries += 1) {
    const hit = others.find((other) => overlaps(slot, other));
    if (!hit) return { x: slot.x, y: slot.y };
    slot.x = hit.x + hit.w + BESIDE_GAP;
  }
  return null;
}

/** The file name of a captured frame: the card's title cleaned, the whole seconds and the type's extension. */
export function frameFileName(title: string, seconds: number, type: string): string {
  const base = title.replace(/[^\p{L}\p{N}_ -]/gu, "").trim() || "frame";
  const extension = type === "image/webp" ? "webp" : type === "image/jpeg" ? "jpg" : "png";
  return `${base} ${Math.floor(Math.max(0, seconds))}s.${extension}`;
}
