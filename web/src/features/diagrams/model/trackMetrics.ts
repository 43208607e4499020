// Sizes of the track pieces, from the track artwork at the track dolly's scale (100 cm per
// 480 units).
const CM_PER_UNIT = 100 / 480;

export const TRACK_METRICS = {
  gaugeCm: 452 * CM_PER_UNIT,
  straightCm: 880 * CM_PER_UNIT,
  radiusCm: (594 - 226) * CM_PER_UNIT,
  minLengthCm: 2 * (594 - 226) * CM_PER_UNIT + 1,
} as const;
