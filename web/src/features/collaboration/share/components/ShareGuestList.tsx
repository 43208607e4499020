// The guests a document's link admitted, each with a way to remove them.
import { Icon } from "@/components/icons/Icon";
import { PanelIconButton, PanelSectionHeader } from "@/features/collaborators/components/PanelParts";
import { DEFAULT_GUEST_COLOR } from "../data/guestIdentity";
import type { ShareGuest } from "../model/shareLink";

export function ShareGuestList({ guests, onRemove }: { guests: readonly ShareGuest[]; onRemove: (guest: ShareGuest) => void }) {
  return (
    <div className="flex flex-col" style={{ gap: 8 }}>
      <PanelSectionHeader>ACTIVE GUESTS</PanelSectionHeader>
      <ul className="flex flex-col" style={{ gap: 6 }}>
        {guests.map((guest) => (
          <li key={guest.id} className="flex items-center" style={{ gap: 8, fontSize: 13, color: "var(--text-pri)" }}>
            <span
              aria-hidden
              style={{ width: 8, height: 8, borderRadius: 999, background: guest.avatar_color || DEFAULT_GUEST_COLOR, flexShrink: 0 }}
            />
            <span className="min-w-0 flex-1 truncate">{guest.display_name}</span>
            <PanelIconButton label={`Remove ${guest.display_name}`} onClick={() => onRemove(guest)} destructive>
              <Icon name="x" size="sm" />
            </PanelIconButton>
          </li>
        ))}
      </ul>
    </div>
  );
}
