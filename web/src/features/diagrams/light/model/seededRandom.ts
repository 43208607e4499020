// Seeded numbers for textures that must look the same wherever and however often they are drawn.

// 32-bit FNV-1a over the text's character codes.
export function fnv1a(text: string): number {
  let hash = 2166136261;
  for (let i = 0; i < text.length; i++) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 16777619) >>> 0;
  }
  return hash;
}

// Mulberry32: a small generator of numbers in [0, 1) from a 32-bit state.
export function mulberry32(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = Math.imul(state ^ (state >>> 15), state | 1);
    t = (t + Math.imul(t ^ (t >>> 7), t | 61)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// The generator of one leaf cell of a pattern.
export const cellRandom = (seed: string, column: number, row: number) => mulberry32(fnv1a(`${seed}:${column}:${row}`));
