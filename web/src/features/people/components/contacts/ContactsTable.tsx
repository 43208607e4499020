// The saved contacts of the shown filter as a table under a sticky header.
import { ListRow } from "@/components/primitives/ListRow/ListRow";
import type { Contact, ContactFields } from "../../model/contact";
import type { ContactGroup } from "../../model/contactFilters";
import { CONTACTS_GRID, ContactRow } from "./ContactRow";

const COLUMNS = [
  { key: "role", label: "Role" },
  { key: "type", label: "Type" },
  { key: "email", label: "Email" },
  { key: "phone", label: "Phone" },
];

export interface ContactsTableProps {
  contacts: readonly Contact[];
  groups: readonly ContactGroup[];
  groupIdsByContact: ReadonlyMap<string, ReadonlySet<string>>;
  shownGroupId: string | null;
  onUpdate: (id: string, updates: Partial<ContactFields>) => void;
  onEdit: (contact: Contact) => void;
  onDelete: (contact: Contact) => void;
  onToggleGroup: (contactId: string, groupId: string, member: boolean) => void;
  onNewGroupFor: (contactId: string) => void;
}

const NO_GROUPS: ReadonlySet<string> = new Set();

export function ContactsTable({
  contacts,
  groups,
  groupIdsByContact,
  shownGroupId,
  onUpdate,
  onEdit,
  onDelete,
  onToggleGroup,
  onNewGroupFor,
}: ContactsTableProps) {
  return (
    <div role="table" aria-label="Contacts" className="min-w-[760px]">
      <ListRow.Header template={CONTACTS_GRID} columns={COLUMNS} primaryLabel="Name" trailing={<span />} style={{ height: 40 }} />
      {contacts.map((contact) => (
        <ContactRow
          key={contact.id}
          contact={contact}
          groups={groups}
          memberOf={groupIdsByContact.get(contact.id) ?? NO_GROUPS}
          shownGroupId={shownGroupId}
          onUpdate={(updates) => onUpdate(contact.id, updates)}
          onEdit={() => onEdit(contact)}
          onDelete={() => onDelete(contact)}
          onToggleGroup={(groupId, member) => onToggleGroup(contact.id, groupId, member)}
          onNewGroup={() => onNewGroupFor(contact.id)}
        />
      ))}
    </div>
  );
}
