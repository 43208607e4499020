// The hub's sort orders.
import type { DocumentRow } from "./documentRecords";

export type DocumentSortKey = "title-asc" | "title-desc" | "newest" | "oldest" | "updated" | "type";

export const DOCUMENT_SORTS: readonly { key: DocumentSortKey; label: string }[] = [
  { key: "title-asc", label: "Name A to Z" },
  { key: "title-desc", label: "Name Z to A" },
  { key: "newest", label: "Newest" },
  { key: "oldest", label: "Oldest" },
  { key: "updated", label: "Last modified" },
  { key: "type", label: "Type" },
];

// Timestamps compare as ISO strings.
const byText = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);

export function sortDocuments<T extends Pick<DocumentRow, "title" | "created_at" | "updated_at" | "type">>(
  documents: readonly T[],
  key: DocumentSortKey,
): T[] {
  const list = [...documents];
  switch (key) {
    case "title-asc":
      return list.sort((a, b) => a.title.localeCompare(b.title));
    case "title-desc":
      return list.sort((a, b) => b.title.localeCompare(a.title));
    case "newest":
      return list.sort((a, b) => byText(b.created_at, a.created_at));
    case "oldest":
      return list.sort((a, b) => byText(a.created_at, b.created_at));
    case "type":
      return list.sort((a, b) => byText(a.type, b.type) || a.title.localeCompare(b.title));
    default:
      return list.sort((a, b) => byText(b.updated_at, a.updated_at));
  }
}
