// When a saved contact with the same name is the same person: their e-mails must not disagree.

export interface ContactMatchFields {
  email: string | null;
  phone: string | null;
}

const normalised = (email: string | null | undefined) => (email ?? "").trim().toLowerCase();

/** A contact found by name is this person unless both have an e-mail and the two differ. */
export function contactAgrees(contact: ContactMatchFields, email: string | null): boolean {
  const theirs = normalised(contact.email);
  const ours = normalised(email);
  return theirs === "" || ours === "" || theirs === ours;
}
