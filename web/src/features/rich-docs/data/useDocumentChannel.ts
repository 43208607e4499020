// The document channel "doc:<documentId>": who of the members has the document open (tracked
// again every few seconds), their cursors and focused elements, and content a member's editor
// hands to the others. Content and cursor messages go out at most once per pause with the
// newest value; a focus change goes out at once. Failures to send are never shown.
import { useEffect, useMemo, useRef, useState } from "react";

import { useProfileIdentity } from "@/features/account/identity/data/useProfileIdentity";
import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { createPrivateChannel } from "@/features/collaboration/channels/privateChannel";
import { getUserIdentity } from "@/features/collaboration/model/userIdentity";
import type { ChannelCursor, ChannelPointer, ChannelUser } from "../model/documentChannel";
import {
  channelUsers,
  createPacedSender,
  DOCUMENT_CHANNEL_RETRACK_MS,
  documentChannelName,
  presentPointers,
  readCursorMessage,
} from "../model/documentChannel";

export interface DocumentChannelOptions {
  onRemoteContent?: (data: unknown) => void;
  enabled?: boolean;
}

interface ChannelSends {
  broadcastContent(data: unknown): void;
  updateCursor(position: ChannelCursor | null): void;
  updateFocus(id: string | null): void;
}

const IDLE: ChannelSends = { broadcastContent: () => {}, updateCursor: () => {}, updateFocus: () => {} };

export function useDocumentChannel(documentId: string | null, { onRemoteContent, enabled = true }: DocumentChannelOptions = {}) {
  const { user } = useAuth();
  const userRef = useRef(user);
  userRef.current = user;
  // Read at each track, so a profile that arrives later renames the user without a new channel.
  const profile = useProfileIdentity().data;
  const profileRef = useRef(profile);
  profileRef.current = profile;
  const onRemoteRef = useRef(onRemoteContent);
  onRemoteRef.current = onRemoteContent;
  const sends = useRef<ChannelSends>(IDLE);
  const [presenceUsers, setPresenceUsers] = useState<ChannelUser[]>([]);
  const userId = user?.id ?? null;

  useEffect(() => {
    const own = userRef.current;
    if (!enabled || !documentId || !userId || !own) return;
    const clientId = crypto.randomUUID();
    const channel = createPrivateChannel(documentChannelName(documentId), supabase, { presenceKey: userId });
    let pointers = new Map<string, ChannelPointer>();
    const rebuild = () => {
      const users = channelUsers(channel.presenceState(), userId, pointers);
      pointers = presentPointers(pointers, new Set(users.map((entry) => entry.id)));
      setPresenceUsers(users);
    };
    const send = (event: string, payload: Record<string, unknown>) => {
      channel.send({ type: "broadcast", event, payload }).catch(() => undefined);
    };
    const local: ChannelPointer = { cursor: null, focusId: null };
    const sendPointer = () => send("cursor", { userId, cursor: local.cursor, focusId: local.focusId });
    const content = createPacedSender((data: unknown) => send("content", { clientId, data }));
    const cursor = createPacedSender(sendPointer);

    channel
      .on("presence", { event: "sync" }, rebuild)
      .on("presence", { event: "join" }, rebuild)
      .on("presence", { event: "leave" }, rebuild)
      .on("broadcast", { event: "content" }, ({ payload }) => {
        const message = payload as { clientId?: unknown; data?: unknown } | undefined;
        if (!message || message.clientId === clientId || message.data === undefined || message.data === null) return;
        onRemoteRef.current?.(message.data);
      })
      .on("broadcast", { event: "cursor" }, ({ payload }) => {
        const message = readCursorMessage(payload, userId);
        if (!message) return;
        pointers = new Map(pointers).set(message.userId, { cursor: message.cursor, focusId: message.focusId });
        rebuild();
      });
    const track = () => {
      const identity = getUserIdentity(userRef.current ?? own, profileRef.current);
      channel.track({ id: userId, displayName: identity.name, color: identity.color, lastSeen: Date.now() }).catch(() => undefined);
    };
    let retrack: ReturnType<typeof setInterval> | undefined;
    channel.subscribe((status) => {
      if (status !== "SUBSCRIBED") return;
      track();
      rebuild();
      retrack ??= setInterval(track, DOCUMENT_CHANNEL_RETRACK_MS);
    });
    sends.current = {
      broadcastContent: (data) => content.push(data),
      updateCursor: (position) => {
        local.cursor = position;
        cursor.push(undefined);
      },
      updateFocus: (id) => {
        if (id === local.focusId) return;
        local.focusId = id;
        sendPointer();
      },
    };
    return () => {
      sends.current = IDLE;
      content.dispose();
      cursor.dispose();
      clearInterval(retrack);
      setPresenceUsers([]);
      void supabase.removeChannel(channel);
    };
  }, [documentId, enabled, userId]);

  const actions = useMemo<ChannelSends>(
    () => ({
      broadcastContent: (data) => sends.current.broadcastContent(data),
      updateCursor: (position) => sends.current.updateCursor(position),
      updateFocus: (id) => sends.current.updateFocus(id),
    }),
    [],
  );
  return { presenceUsers, ...actions };
}
