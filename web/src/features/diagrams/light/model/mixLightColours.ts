// The colour a surface shows where several lights reach it, each weighted by how much of it
// arrives, mixed in linear light as light adds up.
import { hexToLinear, linearToHex } from "./srgb";

export interface LightContribution {
  hex: string;
  weight: number;
}

export interface MixedLight {
  hex: string;
  opacity: number;
}

const RIM_OPACITY = 0.75;
// Opacities snap to this step so that neighbouring rim samples join into one stroke.
const OPACITY_STEPS = 32;

// Null when nothing reaches.
export function mixLightColours(contributions: readonly LightContribution[]): MixedLight | null {
  const total = contributions.reduce((sum, c) => sum + c.weight, 0);
  if (!(total > 0)) return null;
  const opacity = Math.round(RIM_OPACITY * Math.min(1, total) * OPACITY_STEPS) / OPACITY_STEPS;
  if (opacity === 0) return null;
  const first = contributions[0]!.hex.toLowerCase();
  if (contributions.every((c) => c.hex.toLowerCase() === first)) return { hex: first, opacity };
  const mix = [0, 0, 0];
  for (const { hex, weight } of contributions) {
    const linear = hexToLinear(hex);
    for (let i = 0; i < 3; i++) mix[i]! += (linear[i]! * weight) / total;
  }
  return { hex: linearToHex([mix[0]!, mix[1]!, mix[2]!]).toLowerCase(), opacity };
}
