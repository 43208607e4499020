// The saved-contacts pieces of the people page: the book its add forms offer (and update), and
// the contacts sheet that adds a contact to the project as cast or crew.
import { useMemo } from "react";

import { PeopleContactsSheet } from "../components/PeopleContactsSheet";
import { useUserContacts } from "../data/useUserContacts";
import type { Contact, ContactFields } from "../model/contact";
import { castFieldsFromContact, crewFieldsFromContact } from "../model/contactToPerson";
import type { PeopleTab, PersonKind } from "../model/peopleRows";
import type { PeopleSlots } from "./peopleSlots";
import { usePersonWrites } from "./usePersonWrites";

// On the "All" tab a contact joins the list its type names; an untyped one joins the cast.
const kindFor = (tab: PeopleTab, contact: Contact): PersonKind => (tab !== "all" ? tab : contact.contact_type === "crew" ? "crew" : "cast");

export function usePeopleContactsSlots(projectId: string): Pick<PeopleSlots, "contacts" | "renderContactsSheet"> {
  const { contacts, updateContact } = useUserContacts();
  const writes = usePersonWrites(projectId);
  const { mutateAsync } = updateContact;
  const { add } = writes;

  return useMemo<Pick<PeopleSlots, "contacts" | "renderContactsSheet">>(
    () => ({
      contacts: { contacts, updateContact: ({ id, updates }) => mutateAsync({ id, updates: updates as Partial<ContactFields> }) },
      renderContactsSheet: ({ open, onOpenChange, tab }) => (
        <PeopleContactsSheet
          open={open}
          onOpenChange={onOpenChange}
          filterType={tab === "all" ? undefined : tab}
          projectId={projectId}
          onAddToProject={(contact) => {
            const kind = kindFor(tab, contact);
            return add(kind, kind === "cast" ? castFieldsFromContact(contact) : crewFieldsFromContact(contact));
          }}
        />
      ),
    }),
    [contacts, mutateAsync, add, projectId],
  );
}
