// The project's guest links into single documents, their guests, and the changes editors make.
// Every change reports its failure as a toast and refreshes the list and the document's own link.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import { SHARE_GUEST_COLUMNS, type ShareGuest, type SharePermission } from "@/features/collaboration/share/model/shareLink";
import {
  getOrCreateDocumentShareLink,
  reactivateShareLink,
  removeShareGuest,
  revokeShareLink,
  updateShareLinkPermission,
} from "@/features/collaboration/share/data/shareLinkOperations";
import { notifyShareLinkPermission, notifyShareRevoked } from "@/features/collaboration/share/data/shareNotices";
import { shareGuestsKey, shareLinkKey } from "@/features/collaboration/share/data/shareQueryKeys";
import { documentPresenceKeysKey } from "@/features/collaboration/presence/data/useDocumentPresenceKeys";
import { toDocumentShareRow, type DocumentShareRecord, type DocumentShareRow } from "../model/documentShares";
import { shareEventsKey } from "./useShareEvents";

export const projectDocumentSharesKey = (projectId: string) => ["project-document-shares", projectId] as const;

async function fetchDocumentShares(projectId: string): Promise<DocumentShareRow[]> {
  const links = await supabase
    .from("document_share_links")
    .select("*, documents(title, type)")
    .eq("project_id", projectId)
    .order("created_at", { ascending: false });
  if (links.error) throw new Error(links.error.message);
  const records = (links.data ?? []) as DocumentShareRecord[];
  const byLink = new Map<string, ShareGuest[]>();
  if (records.length > 0) {
    const guests = await supabase
      .from("document_share_guests")
      .select(SHARE_GUEST_COLUMNS)
      .in(
        "share_link_id",
        records.map((record) => record.id),
      )
      .order("last_seen_at", { ascending: false });
    if (guests.error) throw new Error(guests.error.message);
    for (const guest of (guests.data ?? []) as ShareGuest[]) {
      byLink.set(guest.share_link_id, [...(byLink.get(guest.share_link_id) ?? []), guest]);
    }
  }
  const now = Date.now();
  return records.map((record) => toDocumentShareRow(record, byLink.get(record.id) ?? [], now));
}

export function useProjectDocumentShares(projectId: string) {
  const client = useQueryClient();
  const query = useQuery({
    queryKey: projectDocumentSharesKey(projectId),
    staleTime: 30_000,
    queryFn: () => fetchDocumentShares(projectId),
  });
  const refresh = (documentId: string, linkId?: string) =>
    Promise.all([
      client.invalidateQueries({ queryKey: projectDocumentSharesKey(projectId) }),
      // Each change is recorded in the project's share events.
      client.invalidateQueries({ queryKey: shareEventsKey(projectId) }),
      client.invalidateQueries({ queryKey: shareLinkKey(documentId) }),
      client.invalidateQueries({ queryKey: documentPresenceKeysKey(documentId) }),
      ...(linkId ? [client.invalidateQueries({ queryKey: shareGuestsKey(linkId) })] : []),
    ]);
  const failed = (title: string) => () => toast({ title, variant: "destructive" });

  const createLink = useMutation({
    mutationFn: ({ documentId, permission }: { documentId: string; permission: SharePermission }) =>
      getOrCreateDocumentShareLink(documentId, projectId, permission),
    onError: failed("Could not create the document link"),
    onSettled: (_link, _error, { documentId }) => refresh(documentId),
  });
  const setPermission = useMutation({
    mutationFn: async ({ share, permission }: { share: DocumentShareRow; permission: SharePermission }) => {
      await updateShareLinkPermission(share.id, permission);
      await notifyShareLinkPermission(share.documentId, share.token, permission);
    },
    onSuccess: (_done, { permission }) => toast({ title: permission === "edit" ? "Guests can now edit" : "Guests are now view only" }),
    onError: failed("Could not change the permission"),
    onSettled: (_done, _error, { share }) => refresh(share.documentId),
  });
  const revoke = useMutation({
    mutationFn: async (share: DocumentShareRow) => {
      await revokeShareLink(share.id, share.documentId);
      await notifyShareRevoked(share.documentId, share.documentTitle, share.token);
    },
    onSuccess: () => toast({ title: "Link revoked, guests disconnected" }),
    onError: failed("Could not revoke the link"),
    onSettled: (_done, _error, share) => refresh(share.documentId),
  });
  const reactivate = useMutation({
    mutationFn: (share: DocumentShareRow) => reactivateShareLink(share.id, share.documentId),
    onSuccess: () => toast({ title: "Link reactivated" }),
    onError: failed("Could not reactivate the link"),
    onSettled: (_done, _error, share) => refresh(share.documentId),
  });
  const removeGuest = useMutation({
    mutationFn: ({ guest }: { guest: ShareGuest; share: DocumentShareRow }) => removeShareGuest(guest.id),
    onSuccess: () => toast({ title: "Guest removed" }),
    onError: failed("Could not remove the guest"),
    onSettled: (_done, _error, { share }) => refresh(share.documentId, share.id),
  });

  return {
    shares: query.data ?? [],
    isLoading: query.isLoading,
    createLink,
    setPermission,
    revoke,
    reactivate,
    removeGuest,
    isBusy: setPermission.isPending || revoke.isPending || reactivate.isPending || removeGuest.isPending,
  };
}
