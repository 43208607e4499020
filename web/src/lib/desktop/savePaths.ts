// Pieces of a path the save dialog chose, in either of the separators a system may use.
function lastSeparator(path: string): number {
  return Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\"));
}

export function fileNameOf(path: string): string {
  return path.slice(lastSeparator(path) + 1);
}

// The folder that holds `path`; a file at a root keeps the root's separator ("/", "C:\").
export function folderOf(path: string): string {
  const cut = lastSeparator(path);
  if (cut < 0) return path;
  return cut === 0 || path[cut - 1] === ":" ? path.slice(0, cut + 1) : path.slice(0, cut);
}
