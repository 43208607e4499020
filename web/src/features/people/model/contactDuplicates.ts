// Sorting imported contacts against the saved ones: a new name is new; a name already saved
// (compared trimmed and lower-cased) is an exact duplicate when both types are the same or both
// empty, else a type conflict the user resolves.
import { plural } from "@/lib/util/plural";
import type { Contact } from "./contact";
import type { ExtractedContact } from "./smartImport";

export type DuplicateKind = "exact" | "type_conflict";

export interface ContactDuplicate {
  extracted: ExtractedContact;
  existing: Contact;
  type: DuplicateKind;
}

export interface ClassifiedImport {
  newContacts: ExtractedContact[];
  duplicates: ContactDuplicate[];
}

const nameKey = (name: string) => name.trim().toLowerCase();

export function classifyImportedContacts(extracted: readonly ExtractedContact[], existing: readonly Contact[]): ClassifiedImport {
  const result: ClassifiedImport = { newContacts: [], duplicates: [] };
  for (const contact of extracted) {
    const match = existing.find((saved) => nameKey(saved.full_name) === nameKey(contact.full_name));
    if (!match) {
      result.newContacts.push(contact);
      continue;
    }
    const same = (match.contact_type ?? null) === (contact.contact_type ?? null);
    result.duplicates.push({ extracted: contact, existing: match, type: same ? "exact" : "type_conflict" });
  }
  return result;
}

/** "<k> imported", with ", <m> exact duplicate(s) skipped" when there were any. */
export function importedSummary(imported: number, exact: number): string {
  const skipped = exact > 0 ? `, ${plural(exact, "exact duplicate", "exact duplicates")} skipped` : "";
  return `${imported} imported${skipped}`;
}

export const resolutionNeeded = (conflicts: number) => `${plural(conflicts, "duplicate", "duplicates")} need resolution`;

export function duplicatesDescription(conflicts: number, exact: number): string {
  const first = `${plural(conflicts, "contact", "contacts")} already exist with a different type.`;
  return exact > 0 ? `${first} ${plural(exact, "exact duplicate", "exact duplicates")} will be skipped.` : first;
}
