// The string hash every palette pick of a person or a record goes through, so one id lands on
// the same colour on every client.

/**
 * Palette index of `text`. The running hash stays an exact integer (a BigInt); only the shifted
 * term wraps to 32 bits, so long ids keep spreading instead of collapsing onto a few entries.
 */
export function identityHashIndex(text: string, paletteSize: number): number {
  if (paletteSize <= 0) return 0;
  let hash = 0n;
  for (let index = 0; index < text.length; index += 1) {
    const shifted = BigInt(Number(BigInt.asIntN(32, hash)) << 5);
    hash = BigInt(text.charCodeAt(index)) + shifted - hash;
  }
  const magnitude = hash < 0n ? -hash : hash;
  return Number(magnitude % BigInt(paletteSize));
}
