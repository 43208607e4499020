// The production's key contacts, with call and mail links; in customise mode contacts are added
// from the crew and removed.
import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import { useWidgetEditMode } from "../../context/widgetContexts";
import { useKeyContactMutations, useKeyContacts, type KeyContact } from "../../data/useKeyContacts";
import { contactInitials } from "../../model/crewGear";
import { WidgetError, WidgetLoading } from "../WidgetStates";
import { WidgetScrollArea } from "../WidgetScrollArea";
import { WidgetShell } from "../WidgetShell";
import { CrewContactPicker } from "./CrewContactPicker";

function ContactLink({ href, label, icon }: { href: string | null; label: string; icon: string }) {
  const className = "ph-no-capture flex size-7 items-center justify-center rounded-md hover:bg-muted";
  if (!href) {
    return (
      <span aria-label={label} aria-disabled="true" className={cn(className, "pointer-events-none opacity-30")}>
        <Icon name={icon} size="sm" />
      </span>
    );
  }
  return (
    <a href={href} aria-label={label} className={className}>
      <Icon name={icon} size="sm" />
    </a>
  );
}

function ContactRow({ contact, editing, onRemove }: { contact: KeyContact; editing: boolean; onRemove: () => void }) {
  const name = contact.name || "";
  return (
    <li data-contact-id={contact.id} className="flex items-center gap-2 text-xs">
      <span className="flex size-8 shrink-0 items-center justify-center rounded-full bg-muted text-[11px] font-semibold">
        {contactInitials(name)}
      </span>
      <div className="min-w-0 flex-1">
        <div className="truncate font-medium">{name}</div>
        <div className="truncate text-muted-foreground">{contact.role || "crew"}</div>
      </div>
      <ContactLink href={contact.phone ? `tel:${contact.phone}` : null} label={`Call ${name}`} icon="phone" />
      <ContactLink href={contact.email ? `mailto:${contact.email}` : null} label={`Email ${name}`} icon="mail" />
      {editing ? (
        <button
          type="button"
          title="Remove contact"
          aria-label="Remove contact"
          onClick={onRemove}
          className="flex size-7 items-center justify-center rounded-md hover:bg-muted"
        >
          <Icon name="x" size="sm" />
        </button>
      ) : null}
    </li>
  );
}

export function KeyContactsWidget({ projectId }: { projectId: string }) {
  const query = useKeyContacts(projectId);
  const editing = useWidgetEditMode();
  const { addFromCrew, remove } = useKeyContactMutations(projectId);
  const contacts = query.data ?? [];
  const picker = editing ? (
    <CrewContactPicker
      projectId={projectId}
      usedCrewIds={new Set(contacts.map((c) => c.source_crew_id).filter((id): id is string => !!id))}
      onPick={(crew) => addFromCrew.mutate(crew)}
    />
  ) : null;

  let body;
  if (query.isLoading) body = <WidgetLoading />;
  else if (query.isError) body = <WidgetError onRetry={() => void query.refetch()} />;
  else if (contacts.length === 0) {
    body = (
      <div className="flex h-full flex-col items-center justify-center gap-3 text-center">
        <p className="text-[11px] text-muted-foreground lg:text-[13px]">
          {editing ? "Search crew members below to add key contacts" : "Add key contacts for this production"}
        </p>
        {picker}
      </div>
    );
  } else {
    body = (
      <div className="flex h-full min-h-0 flex-col gap-2">
        <WidgetScrollArea>
          <ul className="flex flex-col gap-2">
            {contacts.map((contact) => (
              <ContactRow key={contact.id} contact={contact} editing={editing} onRemove={() => remove.mutate(contact.id)} />
            ))}
          </ul>
        </WidgetScrollArea>
        {picker ? <div className="border-t border-border pt-2">{picker}</div> : null}
      </div>
    );
  }
  return <WidgetShell widgetType="key-contacts">{body}</WidgetShell>;
}
