// The shot tag offered for a new shot: the scene's place in the list followed by the letters after
// the highest that the scene's shots already carry (1A, 1B, … 1Z, then 1AA, 1AB, …).
// Shot numbers like "3A" or "3AB"; words such as "WIDE" are not tags.
const TAG = /^(\d*)([A-Z]+)$/;

// Letter runs count like spreadsheet columns: A = 1, Z = 26, AA = 27.
function letterValue(letters: string): number {
  let value = 0;
  for (const letter of letters) value = value * 26 + (letter.charCodeAt(0) - 64);
  return value;
}

function lettersOf(value: number): string {
  let letters = "";
  for (let rest = value; rest > 0; rest = Math.floor((rest - 1) / 26)) {
    letters = String.fromCharCode(65 + ((rest - 1) % 26)) + letters;
  }
  return letters;
}

/** The suggested tag, or null when no scene is chosen. `scenePlace` counts from 1. */
export function suggestShotTag(scenePlace: number | null, shotNumbers: readonly (string | null)[]): string | null {
  if (scenePlace === null || scenePlace < 1) return null;
  let highest = 0;
  for (const number of shotNumbers) {
    const [, digits = "", letters = ""] = TAG.exec((number ?? "").trim().toUpperCase()) ?? [];
    if (letters.length === 1 || (digits !== "" && letters.length === 2)) highest = Math.max(highest, letterValue(letters));
  }
  return `${scenePlace}${lettersOf(highest + 1)}`;
}
