// The character cues of Fountain text: an upper-case line after a blank one that is not a scene
// heading or transition, without its extension such as "(V.O.)".
const NOT_A_CUE = /^(INT|EXT|CUT|FADE)/;
const TRAILING_GROUP = /\s*\([^()]*\)\s*$/;
const MAX_CUE_LENGTH = 39;

export function collectCues(text: string): string[] {
  const lines = text.replace(/\r\n?/g, "\n").split("\n");
  const cues = new Set<string>();
  for (let index = 1; index < lines.length; index += 1) {
    const line = lines[index] ?? "";
    if ((lines[index - 1] ?? "").trim() !== "" || line.trim() === "") continue;
    if (line !== line.toUpperCase() || NOT_A_CUE.test(line) || line.trimEnd().endsWith(":")) continue;
    const cue = line.replace(TRAILING_GROUP, "").trim();
    if (cue.length >= 1 && cue.length <= MAX_CUE_LENGTH) cues.add(cue);
  }
  return [...cues];
}

/** A stable key of a set of cues, to tell whether the set changed. */
export function cueSetKey(cues: readonly string[]): string {
  return [...cues].sort().join("\n");
}
