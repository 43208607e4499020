// The files the script page takes in: Fountain, Final Draft, PDF and plain text.
export const SCRIPT_FILE_EXTENSIONS = [".fountain", ".fdx", ".pdf", ".txt"] as const;
export const SCRIPT_FILE_ACCEPT = SCRIPT_FILE_EXTENSIONS.join(",");

export function isScriptFileName(name: string): boolean {
  const lower = name.toLowerCase();
  return SCRIPT_FILE_EXTENSIONS.some((extension) => lower.endsWith(extension));
}
