// What adding a saved contact to a project writes: the cast or crew member's fields taken from
// the contact, tied to it by its id.
import type { Contact } from "./contact";

export function castFieldsFromContact(contact: Contact) {
  return {
    character_name: contact.full_name,
    actor_name: contact.full_name,
    email: contact.email,
    phone: contact.phone,
    notes: contact.notes,
    pay_rate: contact.pay_rate_amount,
    pay_rate_currency: contact.pay_rate_currency,
    pay_rate_unit: contact.pay_rate_unit,
    contact_id: contact.id,
  };
}

export function crewFieldsFromContact(contact: Contact) {
  return {
    name: contact.full_name,
    role: contact.default_role || "crew",
    email: contact.email,
    phone: contact.phone,
    notes: contact.notes,
    pay_rate: contact.pay_rate_amount,
    pay_rate_currency: contact.pay_rate_currency,
    pay_rate_unit: contact.pay_rate_unit,
    contact_id: contact.id,
  };
}

/** The contacts the people page's sheet lists for a tab: of that kind, "both" or untyped; search by name, e-mail or role; favourites first. */
export function contactsForSheet(contacts: readonly Contact[], kind: "cast" | "crew" | undefined, search: string): Contact[] {
  const q = search.trim().toLowerCase();
  const listed = contacts.filter((contact) => {
    const fits = !kind || contact.contact_type === null || contact.contact_type === kind || contact.contact_type === "both";
    const found = !q || [contact.full_name, contact.email, contact.default_role].some((text) => (text ?? "").toLowerCase().includes(q));
    return fits && found;
  });
  return [...listed.filter((contact) => contact.is_favorite), ...listed.filter((contact) => !contact.is_favorite)];
}
