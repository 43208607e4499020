// One key for texts people type differently: case, surrounding blanks and runs of inner white
// space do not tell "Lighting", "lighting" and " Lighting " apart.
export const foldedText = (text: string): string => text.trim().replace(/\s+/g, " ").toLowerCase();

/** The text as shown: trimmed, inner runs of white space as one blank. */
export const tidiedText = (text: string): string => text.trim().replace(/\s+/g, " ");
