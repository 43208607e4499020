// The people page's contacts sheet: the saved contacts that fit the tab, marked when already in
// the project, added with one click, edited or removed in place.
import { useState } from "react";
import { toast } from "sonner";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Drawer } from "@/components/primitives/Drawer";
import { Input } from "@/components/primitives/Input";
import { QuestionDialog, type ConfirmQuestion } from "@/features/workspaces/components/QuestionDialog";
import { useProjectLinkedContacts, type PeopleKind } from "../data/useProjectLinkedContacts";
import { useUserContacts } from "../data/useUserContacts";
import { DELETE_CONTACT_TEXT, type Contact } from "../model/contact";
import { contactsForSheet } from "../model/contactToPerson";
import { ContactFormDialog } from "./ContactFormDialog";

export interface PeopleContactsSheetProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  filterType?: PeopleKind;
  projectId: string;
  /** Adds the contact as a cast or crew member; resolves once the member is stored (null when it was not). */
  onAddToProject: (contact: Contact) => Promise<unknown>;
}

const TITLES = { cast: "Cast Contacts", crew: "Crew Contacts", all: "Contacts" } as const;

export function PeopleContactsSheet({ open, onOpenChange, filterType, projectId, onAddToProject }: PeopleContactsSheetProps) {
  const { contacts, isLoading, addContact, updateContact, deleteContact } = useUserContacts();
  const linked = useProjectLinkedContacts(projectId, filterType);
  const [search, setSearch] = useState("");
  const [form, setForm] = useState<{ contact: Contact | null } | null>(null);
  const [adding, setAdding] = useState<ReadonlySet<string>>(new Set());
  const [question, setQuestion] = useState<ConfirmQuestion | null>(null);
  // A contact is gone for good once deleted, so the bin asks first, as on the contacts page.
  const askDelete = (contact: Contact) =>
    setQuestion({
      title: "Delete contact",
      text: DELETE_CONTACT_TEXT,
      cancelLabel: "Cancel",
      confirmLabel: "Delete",
      onConfirm: () => deleteContact.mutate(contact.id),
    });
  const listed = contactsForSheet(contacts, filterType, search);
  const hasFavorites = listed.some((contact) => contact.is_favorite);

  // The toast follows the stored member, not the click: a refused insert is the add hook's to report.
  const add = async (contact: Contact) => {
    if (!filterType) return;
    setAdding((ids) => new Set(ids).add(contact.id));
    try {
      const member = await onAddToProject(contact);
      if (member) {
        toast.success(`Added ${contact.full_name} to ${filterType}`);
        void linked.refetch();
      }
    } catch {
      toast.error("Failed to add to project");
    } finally {
      setAdding((ids) => {
        const next = new Set(ids);
        next.delete(contact.id);
        return next;
      });
    }
  };

  const row = (contact: Contact) => {
    const inProject = linked.data?.has(contact.id) ?? false;
    return (
      <li key={contact.id} className="group flex items-center gap-2 rounded-md px-2 py-1.5 hover:bg-[var(--bg-hover)]">
        <button
          type="button"
          aria-label={contact.is_favorite ? "Unfavorite contact" : "Favorite contact"}
          onClick={() => updateContact.mutate({ id: contact.id, updates: { is_favorite: !contact.is_favorite } })}
        >
          <Icon name="star" size="sm" className={contact.is_favorite ? "text-amber-500 [&_svg]:fill-current" : "text-[var(--text-ter)]"} />
        </button>
        <div className="min-w-0 flex-1">
          <p className="m-0 flex items-center gap-2 truncate text-sm font-semibold">
            {contact.full_name}
            {inProject ? <span className="text-xs font-medium text-emerald-600">In project</span> : null}
          </p>
          <p className="m-0 truncate text-xs text-[var(--text-ter)]">{[contact.default_role, contact.email].filter(Boolean).join(" · ")}</p>
        </div>
        <span className="hidden gap-1 group-hover:flex">
          <button type="button" aria-label={`Edit ${contact.full_name}`} className="rounded p-1" onClick={() => setForm({ contact })}>
            <Icon name="pencil" size="sm" />
          </button>
          <button type="button" aria-label={`Delete ${contact.full_name}`} className="rounded p-1" onClick={() => askDelete(contact)}>
            <Icon name="trash-2" size="sm" />
          </button>
        </span>
        {filterType && !inProject ? (
          <Button
            size="sm"
            variant="secondary"
            aria-label={`Add to ${filterType}`}
            disabled={adding.has(contact.id)}
            onClick={() => void add(contact)}
          >
            <Icon name="plus" size="sm" />
          </Button>
        ) : null}
      </li>
    );
  };

  const favorites = listed.filter((contact) => contact.is_favorite);
  const others = listed.filter((contact) => !contact.is_favorite);
  return (
    <Drawer open={open} onOpenChange={onOpenChange}>
      <Drawer.Content placement="right" width={420}>
        <Drawer.Header>
          <Drawer.Title>{TITLES[filterType ?? "all"]}</Drawer.Title>
        </Drawer.Header>
        <Drawer.Body>
          <div className="mb-3 flex items-center gap-2">
            <Input
              search
              aria-label="Search contacts..."
              placeholder="Search contacts..."
              value={search}
              onChange={(event) => setSearch(event.target.value)}
              containerStyle={{ flex: 1 }}
            />
            <Button size="sm" variant="primary" leadingIcon={<Icon name="plus" size="sm" />} onClick={() => setForm({ contact: null })}>
              Add
            </Button>
          </div>
          {isLoading ? <p className="text-sm text-[var(--text-ter)]">Loading...</p> : null}
          {!isLoading && listed.length === 0 ? (
            search.trim() ? (
              <p className="text-sm text-[var(--text-ter)]">No contacts match</p>
            ) : (
              <div className="text-sm">
                <p className="m-0 font-semibold">No contacts yet</p>
                <p className="m-0 text-[var(--text-ter)]">Add contacts to quickly fill cast and crew forms</p>
              </div>
            )
          ) : null}
          {hasFavorites ? <p className="mb-1 mt-2 text-xs font-semibold uppercase text-[var(--text-ter)]">Favorites</p> : null}
          <ul className="m-0 list-none p-0">{(hasFavorites ? favorites : listed).map(row)}</ul>
          {hasFavorites && others.length > 0 ? (
            <>
              <p className="mb-1 mt-3 text-xs font-semibold uppercase text-[var(--text-ter)]">All contacts</p>
              <ul className="m-0 list-none p-0">{others.map(row)}</ul>
            </>
          ) : null}
        </Drawer.Body>
      </Drawer.Content>
      <QuestionDialog question={question} onClose={() => setQuestion(null)} />
      <ContactFormDialog
        open={form !== null}
        onOpenChange={(next) => (next ? undefined : setForm(null))}
        initialData={form?.contact}
        onSubmit={(fields) => (form?.contact ? updateContact.mutate({ id: form.contact.id, updates: fields }) : addContact.mutate(fields))}
      />
    </Drawer>
  );
}
