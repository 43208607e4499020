// "JOHN (V.O.)" is the name JOHN with the extension V.O., kept as it was written.
const EXTENSION = /^(.*?)\s*\(((?:V\.?O\.?|O\.?S\.?|O\.?C\.?|CONT'?D|CONTINUED|CONTINUING))\)\s*$/i;

export interface CharacterCue {
  name: string;
  extension: string | null;
}

export function splitCharacterExtension(cue: string): CharacterCue {
  const match = EXTENSION.exec(cue.trim());
  if (!match) return { name: cue.trim(), extension: null };
  return { name: (match[1] ?? "").trim(), extension: match[2] ?? null };
}
