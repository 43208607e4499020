// A guest page's ear on its link's channel: the owner revoking the link or changing what it
// allows reaches the open page at once.
import { useEffect, useRef } from "react";

import { publicClient } from "@/lib/backend/publicClient";
import { createPrivateChannel } from "../../channels/privateChannel";
import type { SharePermission } from "../model/shareLink";
import { shareChannelName } from "./shareNotices";

export interface ShareNoticeHandlers {
  onRevoked(documentTitle: string | null): void;
  onPermissionChanged(permission: SharePermission): void;
}

export function useShareNoticeListener(token: string | null, handlers: ShareNoticeHandlers): void {
  const current = useRef(handlers);
  current.current = handlers;

  useEffect(() => {
    if (!token) return;
    const channel = createPrivateChannel(shareChannelName(token), publicClient);
    channel
      .on("broadcast", { event: "revoked" }, ({ payload }) => {
        const title = (payload as { documentTitle?: unknown } | undefined)?.documentTitle;
        current.current.onRevoked(typeof title === "string" && title ? title : null);
      })
      .on("broadcast", { event: "permission_changed" }, ({ payload }) => {
        const permission = (payload as { permission?: unknown } | undefined)?.permission;
        if (permission === "view" || permission === "edit") current.current.onPermissionChanged(permission);
      })
      .subscribe();
    return () => {
      void publicClient.removeChannel(channel);
    };
  }, [token]);
}
