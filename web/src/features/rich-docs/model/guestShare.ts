// What the share landing and guest pages show of a link: the colours a guest picks from, the
// registration failures in the guest's words and the invitation to make documents of one's own.
import { CREATABLE_DOC_TYPES, docTypePluralLabel } from "./docTypes";

export const LANDING_COLORS = ["#EF4444", "#F97316", "#EAB308", "#22C55E", "#06B6D4", "#3B82F6", "#8B5CF6", "#EC4899"] as const;

export const LINK_FULL = "This share link is full. Contact the owner to join.";
export const JOIN_FAILED = "Something went wrong. Please try again.";
export const NAME_REQUIRED = "Please enter your name";

/** The stored colour when there is one, else a random landing colour. */
export function initialGuestColor(stored: string | null, random: () => number = Math.random): string {
  if (stored) return stored;
  const index = Math.min(LANDING_COLORS.length - 1, Math.floor(random() * LANDING_COLORS.length));
  return LANDING_COLORS[index] ?? LANDING_COLORS[0];
}

export function registrationErrorText(error: unknown): string {
  return error instanceof Error && error.message === "max_guests_exceeded" ? LINK_FULL : JOIN_FAILED;
}

/** Two or more items read "A, B, and C", with a comma before the last. */
export function serialList(items: readonly string[]): string {
  if (items.length <= 1) return items.join("");
  return `${items.slice(0, -1).join(", ")}, and ${items[items.length - 1]}`;
}

export function createOwnSentence(): string {
  return `Create your own ${serialList(CREATABLE_DOC_TYPES.map(docTypePluralLabel))}.`;
}
