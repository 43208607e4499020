// The colours a scene header takes from its setting and time of day: the chips' palettes and a
// background running from the setting's colour on the left to the time of day's on the right.
import type { Tone } from "@/components/primitives/tonePalette";

export function settingTone(setting: string | null | undefined): Tone {
  const value = (setting ?? "").trim().toLowerCase();
  if (value === "int" || value === "interior") return "location-int";
  if (value === "ext" || value === "exterior" || value === "int/ext") return "location-ext";
  return "neutral";
}

const TIME_TONES: Readonly<Record<string, Tone>> = {
  day: "scene-day",
  night: "scene-night",
  dusk: "scene-dusk",
  "blue hour": "scene-dusk",
  dawn: "scene-dawn",
  "golden hour": "scene-dawn",
};

export const timeOfDayTone = (time: string | null | undefined): Tone => TIME_TONES[(time ?? "").trim().toLowerCase()] ?? "neutral";

const toneColour = (tone: Tone) => (tone === "neutral" ? "transparent" : `color-mix(in srgb, var(--color-${tone}-9) 16%, transparent)`);

/** The header background, or none when neither the setting nor the time of day is known. */
export function sceneHeaderGradient(setting: string | null | undefined, time: string | null | undefined): string | undefined {
  const left = settingTone(setting);
  const right = timeOfDayTone(time);
  if (left === "neutral" && right === "neutral") return undefined;
  return `linear-gradient(to right, ${toneColour(left)}, transparent 50%, ${toneColour(right)})`;
}
