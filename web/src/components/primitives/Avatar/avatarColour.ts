// The fill an avatar takes from its id when no colour is given: a stable pick from twelve brand
// and ramp colours.
import { identityHashIndex } from "@/lib/util/identityHash";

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

export function avatarPaletteIndex(id: string): number {
  return identityHashIndex(id, AVATAR_PALETTE.length);
}

export function avatarColour(id: string): string {
  return AVATAR_PALETTE[avatarPaletteIndex(id)] ?? AVATAR_PALETTE[0];
}
