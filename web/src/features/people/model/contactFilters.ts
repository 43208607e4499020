// The contacts page's filters: all, favourites, cast, crew (a contact of both kinds counts under
// each) or one group; their counts and the text of an empty filter.
import type { Contact } from "./contact";

export type ContactFilter =
  { kind: "all" } | { kind: "favorites" } | { kind: "cast" } | { kind: "crew" } | { kind: "group"; groupId: string };

export type FixedFilterKind = "all" | "favorites" | "cast" | "crew";

export const FIXED_FILTERS: readonly { kind: FixedFilterKind; label: string }[] = [
  { kind: "all", label: "All contacts" },
  { kind: "favorites", label: "Favorites" },
  { kind: "cast", label: "Cast" },
  { kind: "crew", label: "Crew" },
];

export interface ContactGroup {
  id: string;
  user_id: string;
  name: string;
  created_at: string;
  memberIds: string[];
}

function inFixedFilter(contact: Contact, kind: FixedFilterKind): boolean {
  if (kind === "favorites") return contact.is_favorite;
  if (kind === "cast") return contact.contact_type === "cast" || contact.contact_type === "both";
  if (kind === "crew") return contact.contact_type === "crew" || contact.contact_type === "both";
  return true;
}

export function contactsInFilter(contacts: readonly Contact[], filter: ContactFilter, groups: readonly ContactGroup[]): Contact[] {
  if (filter.kind === "group") {
    const members = new Set(groups.find((group) => group.id === filter.groupId)?.memberIds ?? []);
    return contacts.filter((contact) => members.has(contact.id));
  }
  return contacts.filter((contact) => inFixedFilter(contact, filter.kind));
}

export function fixedFilterCounts(contacts: readonly Contact[]): Record<FixedFilterKind, number> {
  const count = (kind: FixedFilterKind) => contacts.filter((contact) => inFixedFilter(contact, kind)).length;
  return { all: contacts.length, favorites: count("favorites"), cast: count("cast"), crew: count("crew") };
}

/** The filter itself, or "All contacts" when its group no longer exists. */
export function filterInForce(filter: ContactFilter, groups: readonly ContactGroup[]): ContactFilter {
  if (filter.kind === "group" && !groups.some((group) => group.id === filter.groupId)) return { kind: "all" };
  return filter;
}

export function emptyFilterText(filter: ContactFilter): string {
  switch (filter.kind) {
    case "favorites":
      return "No favorites yet. Star a contact to pin it here.";
    case "cast":
      return "No cast contacts yet.";
    case "crew":
      return "No crew contacts yet.";
    case "group":
      return "No contacts in this group yet. Use a row's menu to add some.";
    default:
      return "";
  }
}

export const memberCountText = (count: number) => `${count} ${count === 1 ? "contact" : "contacts"}`;
