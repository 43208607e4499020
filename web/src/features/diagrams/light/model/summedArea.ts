// The summed-area table of a leaf raster's alpha, so the shadow shader can average leaf cover
// over any square in four lookups.

export interface SummedArea {
  // (width + 1) x (height + 1) entries, each sum S stored as the pair (floor(S / 4096), S mod 4096)
  // so both halves stay exact in 32-bit floats.
  sat: Float32Array;
  mean: number;
  width: number;
  height: number;
}

// Kept between rasters and grown when too small, so a stream of requests does not churn memory.
export interface SummedAreaBuffers {
  table: Float32Array;
  columns: Float64Array;
}

export const emptySummedAreaBuffers = (): SummedAreaBuffers => ({ table: new Float32Array(0), columns: new Float64Array(0) });

const SPLIT = 4096;

// Entry (i, j) sums the alpha of every pixel in rows above i and columns left of j. The result's
// table is its own copy, so it can be handed to another thread while the buffers stay here.
export function summedAreaTable(rgba: ArrayLike<number>, width: number, height: number, buffers: SummedAreaBuffers): SummedArea {
  const stride = width + 1;
  const length = stride * (height + 1) * 2;
  if (buffers.table.length < length) buffers.table = new Float32Array(length);
  if (buffers.columns.length < width) buffers.columns = new Float64Array(width);
  const { table, columns } = buffers;
  table.fill(0, 0, stride * 2);
  columns.fill(0, 0, width);
  for (let i = 1; i <= height; i++) {
    const row = (i - 1) * width * 4;
    let sum = 0;
    table[i * stride * 2] = 0;
    table[i * stride * 2 + 1] = 0;
    for (let j = 1; j <= width; j++) {
      columns[j - 1]! += rgba[row + (j - 1) * 4 + 3]!;
      sum += columns[j - 1]!;
      const at = (i * stride + j) * 2;
      table[at] = Math.floor(sum / SPLIT);
      table[at + 1] = sum % SPLIT;
    }
  }
  const at = (height * stride + width) * 2;
  const total = table[at]! * SPLIT + table[at + 1]!;
  const pixels = width * height;
  return { sat: table.slice(0, length), mean: pixels ? total / (pixels * 255) : 0, width, height };
}

// The sum S of entry (i, j), read back from its pair.
export const summedAt = (area: SummedArea, i: number, j: number) => {
  const at = (i * (area.width + 1) + j) * 2;
  return area.sat[at]! * SPLIT + area.sat[at + 1]!;
};
