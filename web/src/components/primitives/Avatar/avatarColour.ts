// The fill an avatar takes from its id when no colour is given: a stable pick from twelve brand
// and ramp colours.

export const AVATAR_PALETTE = [
  "var(--color-brand-film-shadow-teal)",
  "var(--color-brand-reelmark-red)",
  "var(--color-brand-olive)",
  "var(--color-brand-kodak)",
  "var(--color-brand-amber)",
  "var(--color-brand-midnight-blue)",
  "var(--color-teal-9)",
  "var(--color-red-9)",
  "var(--color-amber-9)",
  "var(--color-blue-9)",
  "var(--color-olive-9)",
  "var(--color-scene-dusk-9)",
] as const;

// The running hash stays an exact integer (a BigInt); only the shifted term wraps to 32 bits, so
// long ids keep spreading instead of collapsing onto a few entries.
export function avatarPaletteIndex(id: string): number {
  let hash = 0n;
  for (let index = 0; index < id.length; index += 1) {
    const shifted = BigInt(Number(BigInt.asIntN(32, hash)) << 5);
    hash = BigInt(id.charCodeAt(index)) + shifted - hash;
  }
  const magnitude = hash < 0n ? -hash : hash;
  return Number(magnitude % BigInt(AVATAR_PALETTE.length));
}

export function avatarColour(id: string): string {
  return AVATAR_PALETTE[avatarPaletteIndex(id)] ?? AVATAR_PALETTE[0];
}
