// Script links that point past the last element of the script they were made against.
export interface AnchoredLink {
  id: string;
  start_char: number | null;
}

export interface CleanupScope {
  /** The script on the page is the project's canonical script, the one its links belong to. */
  isCanonicalScript: boolean;
  /** The element count of the document the editor reported; null until it has reported one. */
  reportedElementCount: number | null;
}

/**
 * The ids of the links to delete. Nothing is deleted before the editor has reported the real
 * document (a stored draft or an empty first render would drop valid links), for any other script,
 * or for an empty document.
 */
export function staleLinkIds(links: readonly AnchoredLink[], scope: CleanupScope): string[] {
  const count = scope.reportedElementCount;
  if (!scope.isCanonicalScript || count === null || count === 0) return [];
  return links.filter((link) => link.start_char !== null && link.start_char >= count).map((link) => link.id);
}
