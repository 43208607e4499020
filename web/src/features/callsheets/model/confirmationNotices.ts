// Which recipients to announce as newly confirmed on each refresh of the list: the first list
// with anyone in it only tells who had confirmed before it was opened; later ones announce each
// confirmation not seen before, once.
import type { CallsheetEmailRecipient } from "./shareLinks";

export interface ConfirmationStep {
  announce: CallsheetEmailRecipient[];
  /** The confirmed ids seen so far; null until a list with anyone in it arrived. */
  known: ReadonlySet<string> | null;
}

export function confirmationStep(known: ReadonlySet<string> | null, recipients: readonly CallsheetEmailRecipient[]): ConfirmationStep {
  if (known === null && recipients.length === 0) return { announce: [], known };
  const announce = known === null ? [] : recipients.filter((recipient) => recipient.confirmed_at && !known.has(recipient.id));
  return { announce, known: new Set(recipients.filter((recipient) => recipient.confirmed_at).map((recipient) => recipient.id)) };
}
