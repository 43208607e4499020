// The pinned documents in a new order: the listed ones first as given, then the pinned ones that
// were not listed, in their old order.
export function reorderPinnedList<T extends { id: string }>(pinned: readonly T[], orderedIds: readonly string[]): T[] {
  const byId = new Map(pinned.map((document) => [document.id, document]));
  const listed = orderedIds.flatMap((id) => {
    const document = byId.get(id);
    if (!document) return [];
    byId.delete(id);
    return [document];
  });
  return [...listed, ...pinned.filter((document) => byId.has(document.id))];
}
