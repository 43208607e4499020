// The guests one document link admitted, with when each was last seen and, for editors, a way
// to remove them.
import { useMemo } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Drawer } from "@/components/primitives/Drawer";
import { DEFAULT_GUEST_COLOR } from "@/features/collaboration/share/data/guestIdentity";
import type { ShareGuest } from "@/features/collaboration/share/model/shareLink";
import { isRecentlySeen, type DocumentShareRow } from "../model/documentShares";
import { shortMonthDay } from "../model/dashboardTime";

const JOIN_NOTE = "Anyone who joins through the link shows up here.";

export function GuestDrawer({
  share,
  canEdit,
  busy,
  onRemove,
  onClose,
}: {
  share: DocumentShareRow | null;
  canEdit: boolean;
  busy: boolean;
  onRemove: (guest: ShareGuest, share: DocumentShareRow) => void;
  onClose: () => void;
}) {
  // "Recently" is measured from the moment the list was opened.
  const openedAt = useMemo(() => (share ? Date.now() : 0), [share]);
  return (
    <Drawer open={share !== null} onOpenChange={(open) => (open ? undefined : onClose())}>
      <Drawer.Content width={480}>
        <Drawer.Header>
          <Drawer.Title>Guests · {share?.documentTitle}</Drawer.Title>
          <Drawer.Description>{JOIN_NOTE}</Drawer.Description>
        </Drawer.Header>
        <Drawer.Body>
          {share && share.guests.length === 0 ? (
            <p style={{ margin: 0, fontSize: 13, color: "var(--text-ter)" }}>No guests yet. {JOIN_NOTE}</p>
          ) : (
            <ul className="flex flex-col" style={{ gap: 8, listStyle: "none", margin: 0, padding: 0 }}>
              {share?.guests.map((guest) => {
                const seen = shortMonthDay(guest.last_seen_at);
                return (
                  <li key={guest.id} className="flex items-center" style={{ gap: 8, fontSize: 13 }}>
                    <span
                      aria-hidden
                      style={{ width: 8, height: 8, borderRadius: 999, background: guest.avatar_color || DEFAULT_GUEST_COLOR }}
                    />
                    <span className="min-w-0 flex-1 truncate">{guest.display_name}</span>
                    {isRecentlySeen(guest, openedAt) ? null : <span style={{ fontSize: 11, color: "var(--text-ter)" }}>Inactive</span>}
                    {seen ? <span style={{ fontSize: 11, color: "var(--text-ter)" }}>seen {seen}</span> : null}
                    {canEdit ? (
                      <Button
                        size="icon-circle"
                        variant="ghost"
                        className="ph-no-capture"
                        aria-label={`Remove ${guest.display_name}`}
                        disabled={busy}
                        onClick={() => onRemove(guest, share)}
                      >
                        <Icon name="x" size="sm" />
                      </Button>
                    ) : null}
                  </li>
                );
              })}
            </ul>
          )}
        </Drawer.Body>
      </Drawer.Content>
    </Drawer>
  );
}
