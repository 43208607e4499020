// One saved contact as a table row: the favourite star, click-to-edit name, role, e-mail and
// phone, the type badge, and the edit pencil with the row's menu.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";
import { ListRow } from "@/components/primitives/ListRow/ListRow";
import { InlineTextCell } from "@/components/table/cells";
import { trimmedOrNull } from "@/lib/util/unknownText";
import { contactTypeLabel, type Contact, type ContactFields } from "../../model/contact";
import type { ContactGroup } from "../../model/contactFilters";
import { ContactGroupPanel } from "./ContactGroupPanel";

export const CONTACTS_GRID = "40px minmax(180px,1.4fr) minmax(120px,1fr) 90px minmax(180px,1.2fr) minmax(120px,0.9fr) 76px";

export interface ContactRowProps {
  contact: Contact;
  groups: readonly ContactGroup[];
  memberOf: ReadonlySet<string>;
  shownGroupId: string | null;
  onUpdate: (updates: Partial<ContactFields>) => void;
  onEdit: () => void;
  onDelete: () => void;
  onToggleGroup: (groupId: string, member: boolean) => void;
  onNewGroup: () => void;
}

export function ContactRow({
  contact,
  groups,
  memberOf,
  shownGroupId,
  onUpdate,
  onEdit,
  onDelete,
  onToggleGroup,
  onNewGroup,
}: ContactRowProps) {
  const [menuOpen, setMenuOpen] = useState(false);
  const [panelOpen, setPanelOpen] = useState(false);
  const name = contact.full_name;
  const saveName = (text: string) => {
    const trimmed = text.trim();
    if (trimmed && trimmed !== name) onUpdate({ full_name: trimmed });
  };
  const saveText = (key: "default_role" | "email" | "phone", current: string | null) => (text: string) => {
    const next = trimmedOrNull(text);
    if (next === current) return;
    const updates: Partial<ContactFields> = {};
    updates[key] = next;
    onUpdate(updates);
  };
  const busy = menuOpen || panelOpen;
  return (
    <div data-contact-id={contact.id} className="group" style={{ height: 44 }}>
      <ListRow
        template={CONTACTS_GRID}
        style={{ height: 44 }}
        leading={
          <button
            type="button"
            aria-label={contact.is_favorite ? "Unfavorite contact" : "Favorite contact"}
            aria-pressed={contact.is_favorite}
            className={
              contact.is_favorite
                ? "text-amber-500"
                : "text-[var(--text-ter)] opacity-0 group-hover:opacity-100 focus-visible:opacity-100 [@media(hover:none)]:opacity-100"
            }
            onClick={() => onUpdate({ is_favorite: !contact.is_favorite })}
          >
            <Icon name="star" size="sm" className={contact.is_favorite ? "[&_svg]:fill-current" : undefined} />
          </button>
        }
        primary={<InlineTextCell value={name} label={`Edit name of ${name}`} onSave={saveName} />}
        cells={[
          <InlineTextCell
            key="role"
            value={contact.default_role}
            label={`Edit role of ${name}`}
            onSave={saveText("default_role", contact.default_role)}
          />,
          contact.contact_type ? <Badge key="type">{contactTypeLabel(contact.contact_type)}</Badge> : "",
          <InlineTextCell
            key="email"
            type="email"
            value={contact.email}
            label={`Edit email of ${name}`}
            onSave={saveText("email", contact.email)}
          />,
          <InlineTextCell
            key="phone"
            type="tel"
            value={contact.phone}
            label={`Edit phone of ${name}`}
            onSave={saveText("phone", contact.phone)}
          />,
          <div
            key="actions"
            className={
              busy
                ? "flex justify-end gap-1"
                : "flex justify-end gap-1 opacity-0 group-hover:opacity-100 focus-within:opacity-100 [@media(hover:none)]:opacity-100"
            }
          >
            <button type="button" aria-label={`Edit ${name}`} className="rounded p-1 hover:bg-[var(--bg-hover)]" onClick={onEdit}>
              <Icon name="pencil" size="sm" />
            </button>
            <ContactGroupPanel
              open={panelOpen}
              onOpenChange={setPanelOpen}
              groups={groups}
              memberOf={memberOf}
              onToggle={onToggleGroup}
              onNewGroup={() => {
                setPanelOpen(false);
                onNewGroup();
              }}
            >
              <span>
                <DropdownMenu open={menuOpen} onOpenChange={setMenuOpen}>
                  <DropdownMenuTrigger asChild>
                    <button type="button" aria-label={`Actions for ${name}`} className="rounded p-1 hover:bg-[var(--bg-hover)]">
                      <Icon name="more-horizontal" size="sm" />
                    </button>
                  </DropdownMenuTrigger>
                  {/* Focus going back to the menu button would close the group panel at once. */}
                  <DropdownMenuContent align="end" onCloseAutoFocus={(event) => event.preventDefault()}>
                    <DropdownMenuItem onSelect={() => setPanelOpen(true)}>Add to group</DropdownMenuItem>
                    {shownGroupId ? (
                      <DropdownMenuItem onSelect={() => onToggleGroup(shownGroupId, true)}>Remove from this group</DropdownMenuItem>
                    ) : null}
                    <DropdownMenuItem onSelect={onDelete}>Delete</DropdownMenuItem>
                  </DropdownMenuContent>
                </DropdownMenu>
              </span>
            </ContactGroupPanel>
          </div>,
        ]}
      />
    </div>
  );
}
