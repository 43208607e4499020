// A saved contact as the people forms offer it, the list the picker shows, and what picking fills.
import type { MemberFormValues } from "./memberForm";
import { RATE_UNITS } from "./memberForm";
import type { PersonKind } from "./peopleRows";

export interface ContactChoice {
  id: string;
  full_name: string | null;
  default_role?: string | null;
  email: string | null;
  phone: string | null;
  pay_rate_amount?: number | null;
  pay_rate_currency?: string | null;
  pay_rate_unit?: string | null;
  is_favorite?: boolean | null;
}

/** Favourites first; a search matches the name or e-mail, ignoring case. */
export function pickerContacts(contacts: readonly ContactChoice[], search: string): ContactChoice[] {
  const needle = search.trim().toLowerCase();
  const matching = contacts.filter(
    (contact) =>
      needle === "" || (contact.full_name ?? "").toLowerCase().includes(needle) || (contact.email ?? "").toLowerCase().includes(needle),
  );
  return [...matching.filter((contact) => contact.is_favorite), ...matching.filter((contact) => !contact.is_favorite)];
}

/** The form fields a chosen contact fills: the name (crew also the role), contact data and pay. */
export function fillFromContact(kind: PersonKind, contact: ContactChoice): Partial<MemberFormValues> {
  const fill: Partial<MemberFormValues> = { contactId: contact.id, email: contact.email ?? "", phone: contact.phone ?? "" };
  if (kind === "cast") fill.subtitle = contact.full_name ?? "";
  else {
    fill.title = contact.full_name ?? "";
    if (contact.default_role) fill.subtitle = contact.default_role;
  }
  if (typeof contact.pay_rate_amount === "number") fill.rateAmount = String(contact.pay_rate_amount);
  if (contact.pay_rate_currency) fill.currency = contact.pay_rate_currency;
  const unit = RATE_UNITS.find((value) => value === contact.pay_rate_unit);
  if (unit) fill.rateUnit = unit;
  return fill;
}
