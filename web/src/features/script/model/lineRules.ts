// The editor's rules for an action line that reads as a transition or a character cue.
import { CUE_FUNCTION_WORDS, NON_CUE_PHRASES, NON_CUE_PREFIXES } from "./cueWords";
import { isSceneHeading } from "./sceneHeading";

const TRANSITION_LINE = /^[A-Z][A-Z \-/]*(?:TO:|WITH:)$/;
const TRAILING_PARENTHETICAL = /\s*\([^()]*\)$/;
const CUE_CHARACTERS = /^[A-Z0-9 .'’\-#&/]*$/;

const FUNCTION_WORDS = new Set(CUE_FUNCTION_WORDS);
const PHRASES = new Set(NON_CUE_PHRASES);

export function isTransitionLine(line: string): boolean {
  return TRANSITION_LINE.test(line.trim());
}

export function isNonCuePhrase(text: string): boolean {
  return PHRASES.has(text) || NON_CUE_PREFIXES.some((prefix) => text === prefix || text.startsWith(`${prefix} `));
}

export function isCharacterCue(line: string): boolean {
  const t = line.trim();
  if (!t || t.length > 40 || t !== t.toUpperCase() || !/[A-Z]/.test(t)) return false;
  if (isSceneHeading(t) || isTransitionLine(t)) return false;
  const name = t.replace(TRAILING_PARENTHETICAL, "").trim();
  if (!name || name.endsWith(".") || !/^[A-Z0-9]/.test(name) || !CUE_CHARACTERS.test(name)) return false;
  if (isNonCuePhrase(name)) return false;
  const words = name.split(/\s+/);
  if (words.length > 4) return false;
  return !(words.length > 2 && FUNCTION_WORDS.has(words[0] ?? ""));
}

export function autoTypeForActionLine(type: string, text: string): "transition" | "character" | null {
  if (type !== "action") return null;
  if (isTransitionLine(text)) return "transition";
  return isCharacterCue(text) ? "character" : null;
}
