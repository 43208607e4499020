// Connects a canvas editor to its document's room on the sync service: the room address with
// fresh credentials on every connection, the user record the room shows to others, the asset
// store, the guest's share pair for uploads, the open event once per editor, and a room's refusal
// of a guest handed to the guest's page.
import { useSync, type RemoteTLStoreWithStatus } from "@tldraw/sync";
import { useEffect, useMemo, useRef } from "react";
import { atom, createUserId, type TLUser } from "tldraw";

import { AnalyticsEvent } from "@/lib/analytics/analyticsEvents";
import { trackEvent } from "@/lib/analytics/analytics";
import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { canvasSchema } from "@/lib/canvas/canvasSchema";
import { setCanvasGuestIdentity } from "@/lib/canvas/guestIdentity";
import { SYNC_WORKER_URL } from "@/lib/deployment/buildSettings";
import { identityColor, userDisplayName } from "@/features/collaboration/model/userIdentity";
import { getGuestColor, getGuestName } from "@/features/collaboration/share/data/guestIdentity";

import { originOf } from "../model/assetUrls";
import { hasGuestPair, roomAddress, type GuestConfig } from "../model/roomAddress";
import { roomRefusedGuest } from "../model/roomRefusal";
import { createCanvasAssetStore } from "./canvasAssetStore";
import { wbDiagLog } from "./diagnostics/wbSyncDiag";

export type { GuestConfig } from "../model/roomAddress";

/** The signed-in user or share guest as the kit's current user; the toolbar and comments read it. */
export const reelmarkTldrawUser = atom<TLUser | null>("reelmarkTldrawUser", null);
const users = { currentUser: reelmarkTldrawUser };

function userRecord(id: string, name: string, color: string, imageUrl?: string): TLUser {
  return { id: createUserId(id), typeName: "user", name, color, imageUrl: imageUrl ?? "", meta: {} } as TLUser;
}

function useCanvasUser(guest: GuestConfig | undefined) {
  const { user } = useAuth();
  const userId = user?.id ?? null;
  const guestId = guest?.guestId ?? null;
  const latest = useRef(user);
  latest.current = user;
  useEffect(() => {
    let stale = false;
    const account = latest.current;
    if (userId && account) {
      reelmarkTldrawUser.set(userRecord(userId, userDisplayName(account), identityColor(userId)));
      void Promise.resolve(supabase.from("profiles").select("display_name, avatar_url").eq("id", userId).maybeSingle())
        .then(({ data }) => {
          if (stale || !data) return;
          const name =
            typeof data.display_name === "string" && data.display_name.trim() ? data.display_name.trim() : userDisplayName(account);
          reelmarkTldrawUser.set(userRecord(userId, name, identityColor(userId), data.avatar_url ?? ""));
        })
        .catch(() => undefined);
    } else if (guestId) {
      const key = `guest:${guestId}`;
      reelmarkTldrawUser.set(userRecord(key, getGuestName()?.trim() || "Guest", getGuestColor()?.trim() || identityColor(key)));
    } else {
      reelmarkTldrawUser.set(null);
    }
    return () => {
      stale = true;
    };
  }, [userId, guestId]);
}

// What the editors get while the guest's page takes over from a room that refused the guest.
const HANDED_TO_PAGE: RemoteTLStoreWithStatus = { status: "loading" };

export function commentAccessFromSync(sync: { status: string; objectAccess?: string }): "write" | "read" {
  return sync.status === "synced-remote" && (sync.objectAccess ?? "write") === "write" ? "write" : "read";
}

export function isCommentReadOnly(access: "write" | "read" | undefined): boolean {
  return access !== undefined && access !== "write";
}

export function useTldrawSync(
  documentId: string,
  documentType: string,
  guestConfig?: GuestConfig,
  projectId?: string,
): RemoteTLStoreWithStatus {
  useCanvasUser(guestConfig);
  const assets = useMemo(() => createCanvasAssetStore(projectId || null, documentId), [projectId, documentId]);
  const shareToken = guestConfig?.shareToken ?? "";
  const guestCookieId = guestConfig?.guestCookieId ?? "";
  const uri = useMemo(
    () => async () => {
      const guest = { shareToken, guestCookieId };
      if (hasGuestPair(guest)) return roomAddress(SYNC_WORKER_URL, documentId, guest, null);
      const { data } = await supabase.auth.getSession();
      return roomAddress(SYNC_WORKER_URL, documentId, null, data.session?.access_token ?? null);
    },
    [documentId, shareToken, guestCookieId],
  );

  useEffect(() => {
    if (!shareToken || !guestCookieId) return;
    setCanvasGuestIdentity(documentId, { shareToken, guestCookieId });
    return () => setCanvasGuestIdentity(documentId, null);
  }, [documentId, shareToken, guestCookieId]);

  const previous = useRef<{ assets: unknown; uri: unknown }>({ assets: null, uri: null });
  wbDiagLog(
    `useTldrawSync render doc=${documentId} assetsChanged=${previous.current.assets !== assets} uriChanged=${previous.current.uri !== uri}`,
  );
  previous.current = { assets, uri };

  const store = useSync({ uri, assets, schema: canvasSchema, users });
  const refused = hasGuestPair(guestConfig) && guestConfig.onRefused !== undefined && roomRefusedGuest(store);
  const onRefused = useRef(guestConfig?.onRefused);
  onRefused.current = guestConfig?.onRefused;
  useEffect(() => {
    if (refused) onRefused.current?.();
  }, [refused]);

  const opened = useRef(new Set<string>());
  useEffect(() => {
    if (store.status !== "synced-remote") return;
    const key = `${documentId}|${originOf(SYNC_WORKER_URL)}`;
    if (opened.current.has(key)) return;
    opened.current.add(key);
    trackEvent(AnalyticsEvent.CANVAS_OPENED, {
      document_id: documentId,
      sync_origin: originOf(SYNC_WORKER_URL),
      document_type: documentType,
    });
  }, [store.status, documentId, documentType]);

  // Handed to the kit, the refusal would show as a crashed canvas and be reported as one.
  return refused ? HANDED_TO_PAGE : store;
}
