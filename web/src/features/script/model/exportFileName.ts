// A file name from a title: characters that file systems refuse are dropped, white space folded.
export function buildExportFileName(title: string | null | undefined, fallbackName: string | null | undefined, extension: string): string {
  const base = title?.trim() || fallbackName?.trim() || "script";
  const cleaned = base
    .replace(/[\\/:*?"<>|]/g, "")
    .replace(/\s+/g, " ")
    .trim();
  return `${cleaned || "script"}.${extension}`;
}
