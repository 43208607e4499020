// A saved contact of the user's address book, the columns a write may carry, and the contacts
// file the contacts page exports.

export type ContactType = "cast" | "crew" | "both";
export type RateUnit = "hour" | "day" | "flat";

export const CONTACT_TYPES: readonly ContactType[] = ["cast", "crew", "both"];
export const RATE_UNITS: readonly RateUnit[] = ["hour", "day", "flat"];
export const CONTACT_TYPE_LABELS: Readonly<Record<ContactType, string>> = { cast: "Cast", crew: "Crew", both: "Both" };

export interface ContactFields {
  full_name: string;
  default_role: string | null;
  contact_type: ContactType | null;
  email: string | null;
  phone: string | null;
  notes: string | null;
  pay_rate_amount: number | null;
  pay_rate_currency: string | null;
  pay_rate_unit: RateUnit | null;
  is_favorite: boolean;
}

export interface Contact extends ContactFields {
  id: string;
  user_id: string;
  created_at: string;
  updated_at: string;
}

export const CONTACT_UPDATE_KEYS = [
  "full_name",
  "default_role",
  "contact_type",
  "email",
  "phone",
  "pay_rate_amount",
  "pay_rate_currency",
  "pay_rate_unit",
  "notes",
  "is_favorite",
] as const;
export const CONTACT_INSERT_KEYS = ["user_id", ...CONTACT_UPDATE_KEYS] as const;

export const isContactType = (value: unknown): value is ContactType => CONTACT_TYPES.includes(value as ContactType);
export const isRateUnit = (value: unknown): value is RateUnit => RATE_UNITS.includes(value as RateUnit);

export const CONTACTS_FILE_NAME = "reelmark-contacts.json";

export const DELETE_CONTACT_TEXT =
  "This will permanently remove this contact. It will not affect any cast or crew members already linked to it.";

/** The contacts file: every column but the keys and stamps, in name order, two-space indented. */
export function contactsFileText(contacts: readonly Contact[]): string {
  const rows = [...contacts]
    .sort((a, b) => a.full_name.localeCompare(b.full_name))
    .map(({ id: _id, user_id: _user, created_at: _created, updated_at: _updated, ...fields }) => fields);
  return JSON.stringify(rows, null, 2);
}

/** "Cast" / "Crew" / "Both", or "" without a type. */
export const contactTypeLabel = (type: ContactType | null | undefined): string => (type ? CONTACT_TYPE_LABELS[type] : "");
