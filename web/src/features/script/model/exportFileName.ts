// The file name of a screenplay export: its title, else the fallback (the brand's name), else
// "script", without the characters file systems refuse and with its blanks kept, one at a time.
const REFUSED_CHARACTERS = /[\\/:*?"<>|]/g;

export function buildExportFileName(title: string | null | undefined, fallbackName: string | null | undefined, extension: string): string {
  const name = (title?.trim() || fallbackName?.trim() || "script").replace(REFUSED_CHARACTERS, "").replace(/\s+/g, " ").trim();
  return `${name || "script"}.${extension}`;
}
