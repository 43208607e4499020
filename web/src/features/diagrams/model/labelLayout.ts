// Labels: short warning-style notes in three tones. Their text wraps at the layout width and the
// whole label scales, so the props keep the wrap width (`w`) and the scale (as `h` = 42 × scale).
import type { LabelProps, LabelTone } from "./records";

export const LABEL_TONES: Record<LabelTone, { label: string; glyph: string; text: string }> = {
  info: { label: "Information", glyph: "#296EC8", text: "#8EB5EB" },
  warning: { label: "Warning", glyph: "#DAAC61", text: "#EFCB94" },
  danger: { label: "Danger", glyph: "#E2513E", text: "#F9907F" },
};

export const LABEL_TONE_ORDER: readonly LabelTone[] = ["info", "warning", "danger"];

export const LABEL_METRICS = {
  baseHeight: 42,
  defaultWidth: 240,
  minWidth: 144,
  lineHeight: 24,
  padding: 8,
  border: 1,
  glyphBox: 33,
  icon: 24,
  gap: 4,
  cornerRadius: 16,
  font: "600 18px 'PP Neue Montreal', system-ui, sans-serif",
  letterSpacing: -0.09,
  minScale: 0.5,
  maxScale: 4,
  defaultText: "Label",
} as const;

const M = LABEL_METRICS;

export interface LabelLayout {
  width: number;
  textWidth: number;
  textHeight: number;
  height: number;
  lines: string[];
}

const clamp = (value: number, min: number, max: number) => Math.min(max, Math.max(min, value));

export const clampLabelScale = (scale: number) => clamp(scale, M.minScale, M.maxScale);
export const labelScale = (props: Pick<LabelProps, "h">) => clampLabelScale(props.h / M.baseHeight);

// The props as stored: a wrap width of at least the minimum and a height that encodes a scale
// within its limits.
export const refitLabel = <P extends Pick<LabelProps, "w" | "h">>(props: P): P => ({
  ...props,
  w: Math.max(M.minWidth, props.w),
  h: M.baseHeight * labelScale(props),
});

const segmenter = new Intl.Segmenter(undefined, { granularity: "grapheme" });
export const graphemes = (text: string): string[] => Array.from(segmenter.segment(text), (s) => s.segment);

const isSpace = (grapheme: string) => /^\s+$/.test(grapheme);

// A line that ends in a word after a whitespace run: the part before the run and the word.
function lastWordBreak(line: string): { before: string; word: string } | null {
  const match = /^(.*?\S)(\s+)(\S+)$/su.exec(line);
  return match ? { before: match[1]!, word: match[3]! } : null;
}

function wrapLine(source: string, available: number, measure: (text: string) => number): string[] {
  const lines: string[] = [];
  let line = "";
  for (const grapheme of graphemes(source)) {
    while (line !== "" && measure(line + grapheme) > available) {
      const split = isSpace(grapheme) ? null : lastWordBreak(line);
      if (split) {
        lines.push(split.before);
        line = split.word;
      } else {
        lines.push(line.trimEnd());
        line = "";
      }
    }
    if (line === "" && isSpace(grapheme)) continue;
    line += grapheme;
  }
  lines.push(line.trimEnd());
  return lines;
}

// The label's layout at scale 1: words wrap at the text width, a word wider than it breaks
// between graphemes.
export function layoutLabel(text: string, w: number, measure: (text: string) => number): LabelLayout {
  const width = Math.max(M.minWidth, w);
  const textWidth = width - 2 * (M.padding + M.border) - M.glyphBox - M.gap;
  const lines = text.split(/\r\n|\r|\n/).flatMap((source) => wrapLine(source, textWidth, measure));
  const textHeight = Math.max(1, lines.length) * M.lineHeight;
  return { width, textWidth, textHeight, height: textHeight + 2 * (M.padding + M.border), lines };
}

// The text an edit stores: the trimmed draft, or null when it is empty (the old text stays) or
// unchanged.
export function committedLabelText(draft: string, stored: string): string | null {
  const text = draft.trim();
  return text === "" || text === stored ? null : text;
}

// Where no drawing context exists: an average glyph of 0.56 of the font size.
export const estimateLabelText = (text: string) => Math.ceil(graphemes(text).length * 18 * 0.56);
