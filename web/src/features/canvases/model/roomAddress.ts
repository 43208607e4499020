// The address of a canvas document's room on the sync service. A share guest is known by its
// share pair; a signed-in user by the session's access token, read anew on every connection so
// that a refreshed token is used.

export interface GuestConfig {
  shareToken: string;
  guestCookieId: string;
  guestId?: string;
  /** Called once the room refuses the guest; the guest's page then shows that access has ended. */
  onRefused?: () => void;
}

export function hasGuestPair(guest: GuestConfig | null | undefined): guest is GuestConfig {
  return !!guest?.shareToken && !!guest.guestCookieId;
}

export function roomAddress(base: string, documentId: string, guest: GuestConfig | null | undefined, accessToken: string | null): string {
  const room = `${base.replace(/^http/, "ws")}/rooms/${documentId}`;
  if (hasGuestPair(guest)) return `${room}?share=${encodeURIComponent(guest.shareToken)}&guest=${encodeURIComponent(guest.guestCookieId)}`;
  return accessToken ? `${room}?token=${encodeURIComponent(accessToken)}` : room;
}
