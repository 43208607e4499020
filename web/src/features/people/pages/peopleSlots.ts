// Pieces of the people page that other parts of the people feature supply: the saved-contacts
// book and sheet, and the move between cast and crew. Each is optional; without it the page
// leaves out the button or menu entry that opens it; they are given in one place, `People`.
import type { ReactNode } from "react";

import type { PeopleTab, PersonRow } from "../model/peopleRows";
import type { PeopleContactsSource } from "./useMemberSave";

export interface PeopleSlots {
  /** The user's contacts: offered in the add forms, and updated when a member's defaults change. */
  contacts?: PeopleContactsSource | null;
  /** The contacts side sheet, opened by the bar's "Contacts". */
  renderContactsSheet?: (props: { open: boolean; onOpenChange: (open: boolean) => void; tab: PeopleTab }) => ReactNode;
  /** The dialog that moves a person to the other list, opened by "Move to crew" / "Move to cast". */
  renderMoveDialog?: (props: { row: PersonRow; onClose: () => void }) => ReactNode;
  /** The public address of the people share link, made when there is none yet. */
  getShareLinkUrl?: () => Promise<string>;
  /** The people share panel of the bar's Share button, for editors. */
  renderSharePanel?: (props: { closePopover: () => void }) => ReactNode;
}
