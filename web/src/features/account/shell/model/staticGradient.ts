// The backdrop without a shader: four soft radial glows over the surface colour.
import type { GradientColors } from "./onboardingTheme";

const GLOWS = [
  { ellipse: "60% 80%", at: "18% 22%", fade: "60%" },
  { ellipse: "55% 75%", at: "82% 18%", fade: "60%" },
  { ellipse: "70% 85%", at: "26% 84%", fade: "62%" },
  { ellipse: "62% 80%", at: "80% 76%", fade: "60%" },
] as const;

export function staticGradient(colors: GradientColors, surface: string): string {
  const layers = GLOWS.map((glow, i) => `radial-gradient(${glow.ellipse} at ${glow.at}, ${colors[i]} 0%, transparent ${glow.fade})`);
  return [...layers, surface].join(", ");
}
