// The saved contacts on a phone: one card each, with large buttons for the favourite, edit and
// delete.
import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { contactTypeLabel, type Contact } from "../../model/contact";

export interface MobileContactListProps {
  contacts: readonly Contact[];
  onFavorite: (contact: Contact) => void;
  onEdit: (contact: Contact) => void;
  onDelete: (contact: Contact) => void;
}

const BIG = "inline-flex items-center justify-center rounded-md hover:bg-[var(--bg-hover)]";

export function MobileContactList({ contacts, onFavorite, onEdit, onDelete }: MobileContactListProps) {
  return (
    <ul className="m-0 flex list-none flex-col gap-2 p-0">
      {contacts.map((contact) => (
        <li key={contact.id} data-contact-id={contact.id} className="rounded-lg p-3" style={{ border: "1px solid var(--border)" }}>
          <div className="flex items-start gap-2">
            <div className="min-w-0 flex-1">
              <p className="m-0 truncate font-semibold">{contact.full_name}</p>
              {contact.default_role ? <p className="m-0 truncate text-sm text-[var(--text-sec)]">{contact.default_role}</p> : null}
            </div>
            <button
              type="button"
              className={BIG}
              style={{ width: 44, height: 44 }}
              aria-label={contact.is_favorite ? "Unfavorite contact" : "Favorite contact"}
              onClick={() => onFavorite(contact)}
            >
              <Icon name="star" size="sm" className={contact.is_favorite ? "text-amber-500 [&_svg]:fill-current" : undefined} />
            </button>
            <button
              type="button"
              className={BIG}
              style={{ width: 44, height: 44 }}
              aria-label={`Edit ${contact.full_name}`}
              onClick={() => onEdit(contact)}
            >
              <Icon name="pencil" size="sm" />
            </button>
            <button
              type="button"
              className={BIG}
              style={{ width: 44, height: 44 }}
              aria-label={`Delete ${contact.full_name}`}
              onClick={() => onDelete(contact)}
            >
              <Icon name="trash-2" size="sm" />
            </button>
          </div>
          {contact.contact_type ? <Badge>{contactTypeLabel(contact.contact_type)}</Badge> : null}
          {contact.email ? <p className="m-0 mt-1 text-sm">Email: {contact.email}</p> : null}
          {contact.phone ? <p className="m-0 text-sm">Phone: {contact.phone}</p> : null}
        </li>
      ))}
    </ul>
  );
}
