// The query keys of share links, shared by the hooks and whoever invalidates them.

export const shareLinkKey = (documentId: string) => ["share-link", documentId] as const;
export const shareGuestsKey = (linkId: string | null | undefined) => ["share-link-guests", linkId ?? null] as const;
