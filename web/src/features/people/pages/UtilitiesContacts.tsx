// The contacts page: the user's saved contacts with favourites, cast and crew filters and groups,
// edited in place or in the form, exported as a JSON file and filled by the smart import.
import { useCallback, useState } from "react";

import { useFocusEntity } from "@/components/frame/useFocusEntity";
import { Icon } from "@/components/icons/Icon";
import { CONTACTS_TABLE_SKELETON, ListRowSkeleton } from "@/components/primitives/skeletons";
import { UtilityEmptyState } from "@/components/primitives/UtilitySidebar";
import { QuestionDialog, type ConfirmQuestion } from "@/features/workspaces/components/QuestionDialog";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { ContactFormDialog } from "../components/ContactFormDialog";
import { ContactDuplicatesDialog } from "../components/contacts/ContactDuplicatesDialog";
import { ContactsSidebar } from "../components/contacts/ContactsSidebar";
import { ContactsTable } from "../components/contacts/ContactsTable";
import { GroupNameDialog } from "../components/contacts/GroupNameDialog";
import { MobileContactList } from "../components/contacts/MobileContactList";
import { AISmartImportModal } from "../components/smartImport/AISmartImportModal";
import { useContactGroups } from "../data/useContactGroups";
import { useUserContacts } from "../data/useUserContacts";
import { DELETE_CONTACT_TEXT, type Contact } from "../model/contact";
import {
  contactsInFilter,
  emptyFilterText,
  filterInForce,
  fixedFilterCounts,
  type ContactFilter,
  type ContactGroup,
} from "../model/contactFilters";
import { useContactImport } from "./useContactImport";
import { useContactsPageBar } from "./useContactsPageBar";

type GroupDialog = { mode: "create"; waitingContactId: string | null } | { mode: "rename"; group: ContactGroup } | null;

function EmptyBook({ onAdd }: { onAdd: () => void }) {
  return (
    <UtilityEmptyState
      className="mt-12"
      icon={<Icon name="contacts" size="md" />}
      title="No contacts yet"
      helper="Add contacts to quickly fill cast and crew forms"
      ctaLabel="Add contact"
      onCta={onAdd}
    />
  );
}

export default function UtilitiesContacts() {
  const { contacts, isLoading, addContact, updateContact, deleteContact, exportContacts } = useUserContacts();
  const { groups, groupIdsByContact, createGroup, renameGroup, deleteGroup, addContactToGroup, removeContactFromGroup } =
    useContactGroups();
  const isMobile = useIsMobile();
  const [chosen, setChosen] = useState<ContactFilter>({ kind: "all" });
  const [form, setForm] = useState<{ contact: Contact | null } | null>(null);
  const [groupDialog, setGroupDialog] = useState<GroupDialog>(null);
  const [question, setQuestion] = useState<ConfirmQuestion | null>(null);
  const [importOpen, setImportOpen] = useState(false);
  const imports = useContactImport({ add: addContact.mutateAsync, update: updateContact.mutateAsync, remove: deleteContact.mutateAsync });
  useFocusEntity(["contact"]);

  const openNew = useCallback(() => setForm({ contact: null }), []);
  const openImport = useCallback(() => setImportOpen(true), []);
  useContactsPageBar({ isMobile, count: contacts.length, onExport: exportContacts, onAdd: openNew, onImport: openImport });

  const filter = filterInForce(chosen, groups);
  const shown = contactsInFilter(contacts, filter, groups);
  const shownGroupId = filter.kind === "group" ? filter.groupId : null;

  const askDeleteContact = (contact: Contact) =>
    setQuestion({
      title: "Delete contact",
      text: DELETE_CONTACT_TEXT,
      cancelLabel: "Cancel",
      confirmLabel: "Delete",
      onConfirm: () => deleteContact.mutate(contact.id),
    });
  const askDeleteGroup = (group: ContactGroup) =>
    setQuestion({
      title: "Delete group",
      text: `"${group.name}" will be removed. The contacts in it stay in your library.`,
      cancelLabel: "Cancel",
      confirmLabel: "Delete",
      onConfirm: () => deleteGroup.mutate(group.id),
    });

  const submitGroupName = (name: string) => {
    if (groupDialog?.mode === "rename") {
      renameGroup.mutate({ id: groupDialog.group.id, name });
      return;
    }
    const waiting = groupDialog?.waitingContactId ?? null;
    createGroup.mutate(name, {
      onSuccess: (group) => {
        if (waiting) addContactToGroup.mutate({ contactId: waiting, groupId: group.id });
        else setChosen({ kind: "group", groupId: group.id });
      },
    });
  };
  const toggleGroup = (contactId: string, groupId: string, member: boolean) =>
    (member ? removeContactFromGroup : addContactToGroup).mutate({ contactId, groupId });
  const submitForm = (fields: Parameters<typeof addContact.mutate>[0]) => {
    if (form?.contact) updateContact.mutate({ id: form.contact.id, updates: fields });
    else addContact.mutate(fields);
  };

  const body = () => {
    if (isLoading)
      return isMobile ? (
        <div className="h-24 animate-pulse rounded-lg bg-[var(--bg-hover)]" />
      ) : (
        <ListRowSkeleton {...CONTACTS_TABLE_SKELETON} />
      );
    if (contacts.length === 0) return <EmptyBook onAdd={openNew} />;
    if (isMobile) {
      return (
        <MobileContactList
          contacts={contacts}
          onFavorite={(contact) => updateContact.mutate({ id: contact.id, updates: { is_favorite: !contact.is_favorite } })}
          onEdit={(contact) => setForm({ contact })}
          onDelete={askDeleteContact}
        />
      );
    }
    if (shown.length === 0) return <p className="m-0 p-8 text-center text-sm text-[var(--text-ter)]">{emptyFilterText(filter)}</p>;
    return (
      <ContactsTable
        contacts={shown}
        groups={groups}
        groupIdsByContact={groupIdsByContact}
        shownGroupId={shownGroupId}
        onUpdate={(id, updates) => updateContact.mutate({ id, updates })}
        onEdit={(contact) => setForm({ contact })}
        onDelete={askDeleteContact}
        onToggleGroup={toggleGroup}
        onNewGroupFor={(contactId) => setGroupDialog({ mode: "create", waitingContactId: contactId })}
      />
    );
  };

  return (
    <div data-testid="contacts-page" className="flex h-full min-h-0 w-full">
      {isMobile ? null : (
        <ContactsSidebar
          total={contacts.length}
          counts={fixedFilterCounts(contacts)}
          groups={groups}
          filter={filter}
          onFilter={setChosen}
          onRenameGroup={(group) => setGroupDialog({ mode: "rename", group })}
          onDeleteGroup={askDeleteGroup}
          onNewGroup={() => setGroupDialog({ mode: "create", waitingContactId: null })}
          onImport={openImport}
        />
      )}
      <main className="min-w-0 flex-1 overflow-auto p-4">
        {isMobile ? (
          <h1 className="mb-3 mt-0 text-lg font-semibold">
            Contacts <span className="tabular-nums text-[var(--text-ter)]">{contacts.length}</span>
          </h1>
        ) : null}
        {body()}
      </main>
      <ContactFormDialog
        open={form !== null}
        onOpenChange={(open) => (open ? undefined : setForm(null))}
        initialData={form?.contact}
        onSubmit={submitForm}
      />
      <GroupNameDialog
        open={groupDialog !== null}
        onOpenChange={(open) => (open ? undefined : setGroupDialog(null))}
        mode={groupDialog?.mode ?? "create"}
        initialName={groupDialog?.mode === "rename" ? groupDialog.group.name : ""}
        onSubmit={submitGroupName}
      />
      <QuestionDialog question={question} onClose={() => setQuestion(null)} />
      <AISmartImportModal
        open={importOpen}
        onOpenChange={setImportOpen}
        mode="contacts"
        existingContacts={contacts}
        onImportContacts={(fresh, duplicates) => void imports.importContacts(fresh, duplicates)}
      />
      <ContactDuplicatesDialog
        conflicts={imports.duplicates?.conflicts ?? []}
        exactCount={imports.duplicates?.exactCount ?? 0}
        busy={imports.busy}
        onResolve={(resolution) => void imports.resolve(resolution)}
        onClose={imports.closeDuplicates}
      />
    </div>
  );
}
