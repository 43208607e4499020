// Which saved contact a new cast or crew member belongs to. An e-mail address names one person;
// a name alone does not, so a contact found by name is taken only when its e-mail agrees with
// the person's (the same address, or one of the two has none): two people who share a name but
// not an address stay two contacts.

export interface PersonDetails {
  fullName: string;
  email?: string | null;
  phone?: string | null;
}

export interface LinkCandidate {
  id: string;
  full_name: string;
  email: string | null;
  phone: string | null;
}

const folded = (value: string | null | undefined) => (value ?? "").trim().toLowerCase();

export function emailsAgree(a: string | null | undefined, b: string | null | undefined): boolean {
  const left = folded(a);
  const right = folded(b);
  return left === "" || right === "" || left === right;
}

/** The id of the contact the person is, or null when a new contact is needed. */
export function findLinkableContact(person: PersonDetails, contacts: readonly LinkCandidate[]): string | null {
  const email = folded(person.email);
  const name = folded(person.fullName);
  const phone = (person.phone ?? "").trim();
  if (email) {
    const byEmail = contacts.find((contact) => folded(contact.email) === email);
    if (byEmail) return byEmail.id;
  }
  if (!name) return null;
  const sameName = contacts.filter((contact) => folded(contact.full_name) === name && emailsAgree(contact.email, email));
  if (phone) {
    const byPhone = sameName.find((contact) => (contact.phone ?? "").trim() === phone);
    if (byPhone) return byPhone.id;
  }
  return sameName[0]?.id ?? null;
}
