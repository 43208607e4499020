// Sizes of the track pieces, read from the track artworks at the track dolly's scale, so that
// the dolly fits its track.
import { artExtent, spriteRecord, spriteScale } from "./spriteAssets";

export const TRACK_SCALE = spriteScale("dolly-mount", artExtent("dolly-mount-width"));
const CM_PER_UNIT = TRACK_SCALE.cmPerUnit;
const STRAIGHT = spriteRecord("track-straight").viewBox;
const CORNER = spriteRecord("track-corner").viewBox;

// Where a curve starts in the corner artwork: on its right edge, half the gauge down; the
// curve's centre is the artwork's bottom-right corner.
export const CORNER_ENTRY_UNITS = { x: CORNER.height, y: STRAIGHT.width / 2 } as const;

export const TRACK_METRICS = {
  gaugeCm: STRAIGHT.width * CM_PER_UNIT,
  straightCm: STRAIGHT.height * CM_PER_UNIT,
  radiusCm: (CORNER.height - STRAIGHT.width / 2) * CM_PER_UNIT,
  minLengthCm: 2 * (CORNER.height - STRAIGHT.width / 2) * CM_PER_UNIT + 1,
} as const;
