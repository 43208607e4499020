// Which cast member a character cue names. Names are compared as sets of words, so "DR. SMITH"
// finds SMITH and "JOHN" finds JOHN SMITH; a cue made only of titles never matches anyone.
export interface CastRow {
  id: string;
  character_name: string | null;
}

export type CueMatch = { status: "matched"; castId: string } | { status: "ambiguous"; candidates: CastRow[] } | { status: "none" };

export const HONORIFICS: ReadonlySet<string> = new Set([
  "DR",
  "MR",
  "MRS",
  "MS",
  "COMMANDER",
  "AGENT",
  "OFFICER",
  "DETECTIVE",
  "CAPTAIN",
  "LAB",
  "TECH",
]);

export function nameTokens(name: string): Set<string> {
  return new Set(
    name
      .toUpperCase()
      .replace(/[.,]/g, " ")
      .split(/\s+/)
      .filter((token) => token !== ""),
  );
}

const within = (inner: ReadonlySet<string>, outer: ReadonlySet<string>) => [...inner].every((token) => outer.has(token));
const namesSomeone = (tokens: ReadonlySet<string>) => [...tokens].some((token) => !HONORIFICS.has(token));

export function matchCueToCast(cue: string, cast: readonly CastRow[]): CueMatch {
  const cueTokens = nameTokens(cue);
  if (cueTokens.size === 0) return { status: "none" };
  const candidates = cast.filter((row) => {
    const tokens = nameTokens(row.character_name ?? "");
    if (tokens.size === 0) return false;
    if (within(cueTokens, tokens) && namesSomeone(cueTokens)) return true;
    return within(tokens, cueTokens) && namesSomeone(tokens);
  });
  const [only] = candidates;
  if (candidates.length === 1 && only) return { status: "matched", castId: only.id };
  return candidates.length > 1 ? { status: "ambiguous", candidates } : { status: "none" };
}
