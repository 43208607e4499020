// The share-link credentials of the canvases a guest has open, by document id, so that uploads
// for those documents authenticate as the guest rather than as a signed-in session.

export interface CanvasGuestIdentity {
  shareToken: string;
  guestCookieId: string;
}

const identities = new Map<string, CanvasGuestIdentity>();

/** Adds or replaces the document's entry; without an identity removes it. */
export function setCanvasGuestIdentity(documentId: string, identity?: CanvasGuestIdentity | null): void {
  if (identity) identities.set(documentId, identity);
  else identities.delete(documentId);
}

export function getCanvasGuestIdentity(documentId: string | null | undefined): CanvasGuestIdentity | undefined {
  return documentId ? identities.get(documentId) : undefined;
}
