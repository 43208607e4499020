// Angles in degrees as the handles and pickers write them: within 0..360, optionally snapped.
export const normaliseDeg = (deg: number): number => ((deg % 360) + 360) % 360;

// Shift-drags snap to 15 degree steps.
export const snapDeg = (deg: number, snap: boolean): number => normaliseDeg(snap ? Math.round(deg / 15) * 15 : deg);
