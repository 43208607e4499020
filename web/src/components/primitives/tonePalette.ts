// The one tone palette of chips and badges: fill, text, border and dot per tone, plus the solid
// fill and text a solid badge uses.

export const PLAIN_TONES = ["neutral", "accent", "success", "warning", "danger", "info", "orange", "violet"] as const;
export const RAMP_TONES = ["scene-day", "scene-dusk", "scene-night", "scene-dawn", "location-int", "location-ext"] as const;

export type Tone = (typeof PLAIN_TONES)[number] | (typeof RAMP_TONES)[number];

export interface ToneColours {
  fill: string;
  text: string;
  border: string;
  dot: string;
  solidFill: string;
  solidText: string;
}

const tint = (colour: string, percent: number) => `color-mix(in srgb, ${colour} ${percent}%, transparent)`;

function statusTone(name: Exclude<(typeof PLAIN_TONES)[number], "neutral">, text: string): ToneColours {
  const colour = `var(--${name})`;
  return { fill: tint(colour, 18), text, border: tint(colour, 30), dot: colour, solidFill: colour, solidText: `var(--${name}-text)` };
}

function rampTone(ramp: (typeof RAMP_TONES)[number], solidText: string): ToneColours {
  const step = (n: number) => `var(--color-${ramp}-${n})`;
  return { fill: step(3), text: step(11), border: step(6), dot: step(9), solidFill: step(9), solidText };
}

const TONES: Record<Tone, ToneColours> = {
  neutral: {
    fill: "var(--bg-hover)",
    text: "var(--text-sec)",
    border: "var(--border-sub)",
    dot: "var(--text-ter)",
    solidFill: "var(--color-neutral-solid)",
    solidText: "var(--text-pri)",
  },
  accent: statusTone("accent", "var(--text-link)"),
  success: statusTone("success", "var(--text-success)"),
  warning: statusTone("warning", "var(--text-warning)"),
  danger: statusTone("danger", "var(--text-destructive)"),
  info: statusTone("info", "var(--text-info)"),
  orange: statusTone("orange", "var(--text-orange)"),
  violet: statusTone("violet", "var(--text-violet)"),
  "scene-day": rampTone("scene-day", "var(--text-on-solid-light)"),
  "scene-dusk": rampTone("scene-dusk", "var(--text-on-solid-light)"),
  "scene-night": rampTone("scene-night", "var(--text-on-solid-dark)"),
  "scene-dawn": rampTone("scene-dawn", "var(--text-on-solid-light)"),
  "location-int": rampTone("location-int", "var(--text-on-solid-dark)"),
  "location-ext": rampTone("location-ext", "var(--text-on-solid-dark)"),
};

/** `palette` wins over `tone`; neither gives "neutral". */
export function toneColours(palette?: Tone, tone?: Tone): ToneColours {
  return TONES[palette ?? tone ?? "neutral"];
}
