// The public contact sheet of a project's cast and crew: its links as the table returns them, the
// payload the public page reads, and how both are named on screen.
import { readPageBranding, type PageBranding } from "@/features/branding/model/brandUtils";
import { getPublicAppOrigin } from "@/lib/host/host";
import { textOrNull } from "@/lib/util/unknownText";

export type PeopleShareScope = "all" | "cast" | "crew";

export interface PeopleShare {
  id: string;
  project_id: string;
  label: string | null;
  filter_include: PeopleShareScope;
  token: string;
  is_active: boolean;
  shared_at: string | null;
  created_at: string;
  created_by: string | null;
  revoked_at: string | null;
}

export const PEOPLE_SHARE_COLUMNS =
  "id, project_id, label, filter_include, token, is_active, shared_at, created_at, created_by, revoked_at";

export const PEOPLE_SHARE_SCOPES: readonly { value: PeopleShareScope; label: string }[] = [
  { value: "all", label: "All people" },
  { value: "cast", label: "Cast only" },
  { value: "crew", label: "Crew only" },
];

export const UNTITLED_PEOPLE_LINK = "Untitled link";

export function peopleShareScopeSummary(scope: string | null | undefined): string {
  return PEOPLE_SHARE_SCOPES.find((entry) => entry.value === scope)?.label ?? "All people";
}

export function readPeopleShareScope(value: string): PeopleShareScope {
  return value === "cast" || value === "crew" ? value : "all";
}

export function peopleShareUrl(token: string, origin: string = getPublicAppOrigin()): string {
  return `${origin}/share/people/${token}`;
}

export interface SharedCastMember {
  id: string;
  actor_name: string | null;
  character_name: string | null;
  email: string | null;
  phone: string | null;
  notes: string | null;
  photo_url: string | null;
}

export interface SharedCrewMember {
  id: string;
  name: string | null;
  role: string | null;
  email: string | null;
  phone: string | null;
  notes: string | null;
  photo_url: string | null;
}

export interface SharedPeoplePayload {
  project_title: string | null;
  shared_at: string | null;
  last_updated: string | null;
  branding: PageBranding | null;
  cast: SharedCastMember[];
  crew: SharedCrewMember[];
}

const isRecord = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === "object" && !Array.isArray(value);
const rowsOf = (value: unknown): Record<string, unknown>[] => (Array.isArray(value) ? value.filter(isRecord) : []);

/** The fields the page shows, picked one by one from what the backend sent; null for no sheet. */
export function readSharedPeople(data: unknown): SharedPeoplePayload | null {
  const row = Array.isArray(data) ? data[0] : data;
  if (!isRecord(row)) return null;
  const contact = (person: Record<string, unknown>) => ({
    id: String(person.id ?? ""),
    email: textOrNull(person.email),
    phone: textOrNull(person.phone),
    notes: textOrNull(person.notes),
    photo_url: textOrNull(person.photo_url),
  });
  return {
    project_title: textOrNull(row.project_title),
    shared_at: textOrNull(row.shared_at),
    last_updated: textOrNull(row.last_updated),
    branding: readPageBranding(row.branding),
    cast: rowsOf(row.cast).map((person) => ({
      ...contact(person),
      actor_name: textOrNull(person.actor_name),
      character_name: textOrNull(person.character_name),
    })),
    crew: rowsOf(row.crew).map((person) => ({ ...contact(person), name: textOrNull(person.name), role: textOrNull(person.role) })),
  };
}

/** The address when it is an absolute web address; anything else is shown as initials. */
export function shareablePhotoSrc(url: string | null | undefined): string | null {
  if (!url) return null;
  try {
    const parsed = new URL(url);
    return parsed.protocol === "http:" || parsed.protocol === "https:" ? url : null;
  } catch {
    return null;
  }
}

/** The upper-cased first letters of the first two words. */
export function personInitials(name: string): string {
  return name
    .trim()
    .split(/\s+/)
    .slice(0, 2)
    .map((word) => word.charAt(0).toUpperCase())
    .join("");
}

/** "2 cast · 4 crew", leaving out a side without people; "Contact sheet" for nobody. */
export function sharedPeopleSubtitle(castCount: number, crewCount: number): string {
  const parts = [castCount > 0 ? `${castCount} cast` : "", crewCount > 0 ? `${crewCount} crew` : ""].filter(Boolean);
  return parts.length > 0 ? parts.join(" · ") : "Contact sheet";
}

export interface SharedPersonRow {
  id: string;
  name: string;
  detail: string;
  email: string | null;
  phone: string | null;
  notes: string | null;
  photoUrl: string | null;
}

const UNNAMED = "Unnamed";
const trimmed = (value: string | null) => value?.trim() ?? "";

export function sharedCastRow(member: SharedCastMember): SharedPersonRow {
  const character = trimmed(member.character_name);
  return {
    id: member.id,
    name: trimmed(member.actor_name) || UNNAMED,
    detail: character ? `as ${character}` : "",
    email: member.email,
    phone: member.phone,
    notes: member.notes,
    photoUrl: member.photo_url,
  };
}

export function sharedCrewRow(member: SharedCrewMember): SharedPersonRow {
  return {
    id: member.id,
    name: trimmed(member.name) || UNNAMED,
    detail: trimmed(member.role),
    email: member.email,
    phone: member.phone,
    notes: member.notes,
    photoUrl: member.photo_url,
  };
}
