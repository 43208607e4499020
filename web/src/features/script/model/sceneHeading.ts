// The scene-heading grammar: an optional scene number, a location prefix and an optional dot that
// must be followed by a blank, a tab or the end of the line ("INT.HOUSE" is not a heading).
const NUMBER = String.raw`(?:(\d{1,4}[A-Za-z]{0,2})[.):]?[ \t]+)?`;
const PREFIX = String.raw`(?:INT\.?\/EXT|EXT\.?\/INT|I\/E|INT|EXT|EST)`;

export const SCENE_HEADING_RE = new RegExp(String.raw`^${NUMBER}${PREFIX}(?:\.(?=[ \t]|$))?(?:[ \t].*)?$`, "i");
export const SCENE_HEADING_PREFIX_RE = new RegExp(String.raw`^${NUMBER}${PREFIX}\.?[ \t]+`, "i");
export const SCENE_HEADING_PREFIX_ONLY_RE = new RegExp(String.raw`^${NUMBER}${PREFIX}\.?[ \t]$`, "i");
export const SCENE_HEADING_PREFIXES = ["INT.", "EXT.", "INT./EXT.", "I/E.", "EST."] as const;

// A heading's own scene number as Fountain writes it at its end: "INT. HALL #4#".
export const FOUNTAIN_SCENE_NUMBER = /\s*#[^#\s]+#\s*$/;

export interface SplitSceneNumber {
  sceneNumber: string | null;
  text: string;
}

export function isSceneHeading(line: string): boolean {
  return SCENE_HEADING_RE.test(line.trim());
}

// "12A. INT. HOUSE" gives "12A" and "INT. HOUSE"; a line that is not a numbered heading is only trimmed.
export function splitSceneNumber(line: string): SplitSceneNumber {
  const text = line.trim();
  const match = SCENE_HEADING_RE.exec(text);
  if (!match?.[1]) return { sceneNumber: null, text };
  const numbered = new RegExp(String.raw`^${NUMBER}`).exec(text);
  return { sceneNumber: match[1], text: text.slice(numbered ? numbered[0].length : 0).trim() };
}
