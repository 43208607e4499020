// The sizes a picture is read at: a small smooth sample for the histogram and the largest
// full-size copy the pixel budget allows for checking which colours really occur.

export const SAMPLE_EDGE = 320;
export const SOURCE_EDGE = 4096;
export const SOURCE_PIXELS = 8_388_608;
export const FRAME_EDGE = 2048;

export interface Size {
  width: number;
  height: number;
}

/** The size that fits a longest side of `edge`, never enlarged, each side at least 1. */
export function fitLongestSide({ width, height }: Size, edge: number): Size {
  const scale = Math.min(1, edge / Math.max(width, height));
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

/** The full-size source: at most 4096 on its longest side and 8,388,608 pixels in all. */
export function sourceSize({ width, height }: Size): Size {
  const longest = Math.max(width, height);
  const at = (side: number) => ({ width: Math.round((width * side) / longest), height: Math.round((height * side) / longest) });
  let side = Math.max(1, Math.floor(Math.min(longest, SOURCE_EDGE, longest * Math.sqrt(SOURCE_PIXELS / (width * height)))));
  while (side > 1 && at(side).width * at(side).height > SOURCE_PIXELS) side -= 1;
  const size = at(side);
  return { width: Math.max(1, size.width), height: Math.max(1, size.height) };
}
