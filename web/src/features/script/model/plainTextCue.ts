// Whether a line of plain screenplay text can be a character cue. Stricter about punctuation than
// the editor's rule: imported text has no element types, so "MR. SMITH" reads as an action there.
const SPACED_EXTENSION = /\s*\(\s*(?:V\.O\.?|O\.S\.?|O\.C\.?|CONT'D|CONTD|CONTINUING)\s*\)\s*$/i;
const EXTENSION = /\s*\((?:V\.?O\.?|O\.?S\.?|O\.?C\.?|CONT'D|CONTD|CONTINUING)\)\s*$/i;

export function lettersOf(text: string): string {
  return text.replace(/[^A-Za-z]/g, "");
}

export function isPlainTextCue(line: string): boolean {
  if (line.endsWith(":")) return false;
  if (/[.,;!?]/.test(line.replace(SPACED_EXTENSION, ""))) return false;
  const name = line.replace(EXTENSION, "").trim();
  const letters = lettersOf(name);
  return letters.length > 1 && letters === letters.toUpperCase() && name.length <= 32 && name.split(/\s+/).length <= 4;
}
