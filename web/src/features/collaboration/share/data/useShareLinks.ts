// A document's share link, its guests and the changes an owner makes to them.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import type { DocumentShareLink, SharePermission } from "../model/shareLink";
import {
  deleteShareLink,
  findActiveShareLink,
  getOrCreateDocumentShareLink,
  listShareGuests,
  reactivateShareLink,
  removeShareGuest,
  revokeShareLink,
  updateShareLinkPermission,
} from "./shareLinkOperations";
import { notifyShareLinkPermission, notifyShareRevoked } from "./shareNotices";
import { documentPresenceKeysKey } from "../../presence/data/useDocumentPresenceKeys";
import { shareGuestsKey, shareLinkKey } from "./shareQueryKeys";

interface RevokeRequest {
  linkId: string;
  documentTitle?: string | null;
}

export function useShareLinks(documentId: string | null | undefined, projectId?: string | null) {
  const queryClient = useQueryClient();
  const docId = documentId ?? "";

  const linkQuery = useQuery({
    queryKey: shareLinkKey(docId),
    enabled: Boolean(documentId),
    queryFn: () => findActiveShareLink(docId),
  });
  const shareLink = linkQuery.data ?? null;
  const linkId = shareLink?.id;

  const guestsQuery = useQuery({
    queryKey: shareGuestsKey(linkId),
    enabled: Boolean(linkId),
    queryFn: () => listShareGuests(linkId as string),
  });

  const refreshLink = async () => {
    await Promise.all([
      queryClient.invalidateQueries({ queryKey: shareLinkKey(docId) }),
      queryClient.invalidateQueries({ queryKey: documentPresenceKeysKey(docId) }),
    ]);
  };
  const cachedLink = () => queryClient.getQueryData<DocumentShareLink | null>(shareLinkKey(docId)) ?? null;

  const create = useMutation({
    mutationFn: (permission: SharePermission) => getOrCreateDocumentShareLink(docId, projectId ?? null, permission),
    onSettled: refreshLink,
  });
  const permission = useMutation({
    mutationFn: async ({ linkId: id, permission: next }: { linkId: string; permission: SharePermission }) => {
      await updateShareLinkPermission(id, next);
      const cached = cachedLink();
      await notifyShareLinkPermission(docId, cached?.id === id ? cached.token : null, next);
    },
    onSettled: refreshLink,
  });
  const revoke = useMutation({
    mutationFn: async ({ linkId: id, documentTitle }: RevokeRequest) => {
      const token = cachedLink()?.token ?? null;
      await revokeShareLink(id, docId);
      await notifyShareRevoked(docId, documentTitle ?? null, token);
    },
    onSettled: refreshLink,
  });
  const reactivate = useMutation({ mutationFn: (id: string) => reactivateShareLink(id, docId), onSettled: refreshLink });
  const remove = useMutation({ mutationFn: (id: string) => deleteShareLink(id, docId), onSettled: refreshLink });
  const removeGuest = useMutation({
    mutationFn: (guestId: string) => removeShareGuest(guestId),
    onSettled: () => queryClient.invalidateQueries({ queryKey: shareGuestsKey(linkId) }),
  });

  return {
    shareLink,
    guests: guestsQuery.data ?? [],
    isLoading: linkQuery.isLoading,
    createLink: (next: SharePermission) => create.mutateAsync(next),
    updatePermission: (id: string, next: SharePermission) => permission.mutateAsync({ linkId: id, permission: next }),
    revoke: (id: string, documentTitle?: string | null) => revoke.mutateAsync({ linkId: id, documentTitle }),
    reactivate: (id: string) => reactivate.mutateAsync(id),
    deleteLink: (id: string) => remove.mutateAsync(id),
    removeGuest: (guestId: string) => removeGuest.mutateAsync(guestId),
    isCreating: create.isPending,
    isRevoking: revoke.isPending,
    isReactivating: reactivate.isPending,
  };
}
