// Who else is on the board and which beat each is in. People come from the document presence of
// the collaboration feature (members and share guests, named and coloured by the backend's
// roster); the focused beat travels in the awareness state as a cursor at the beat's title, which
// that presence also relays between members and guests. Members also meet on the document
// channel: its users stand in when the presence sessions show nobody, and its focus marks the
// beats the awareness leaves unmarked.
import { useCallback, useEffect, useMemo, useState } from "react";
import type { Awareness } from "y-protocols/awareness";
import type * as Y from "yjs";

import type { ProviderStatus } from "@/features/collaboration/crdt/RealtimeDocProvider";
import { useDocumentPresence } from "@/features/collaboration/presence/data/useDocumentPresence";
import type { Participant } from "@/features/collaboration/presence/model/presenceSession";
import { useDocumentChannel } from "../../data/useDocumentChannel";
import type { ChannelUser } from "../../model/documentChannel";
import { focusCursor, focusedBeatOf, withChannelFocus } from "../model/beatFocus";

export interface BoardPresenceInput {
  documentId: string;
  doc: Y.Doc | null;
  awareness: Awareness | null;
  status: ProviderStatus;
  guest: { token: string; secret: string | null } | null;
}

export interface BoardPresence {
  peers: Participant[];
  /** The colour of the first other person in each beat, by beat id. */
  focusColors: ReadonlyMap<string, string>;
  publishFocus: (beatId: string | null) => void;
}

function colorOf(state: Record<string, unknown>): string | null {
  const user = state.user;
  if (typeof user !== "object" || user === null) return null;
  const color = (user as { color?: unknown }).color;
  return typeof color === "string" && /^#[0-9a-fA-F]{6}$/.test(color) ? color : null;
}

function remoteFocus(doc: Y.Doc, awareness: Awareness): Map<string, string> {
  const marks = new Map<string, string>();
  for (const [clientId, state] of awareness.getStates()) {
    if (clientId === awareness.clientID) continue;
    const beatId = focusedBeatOf(doc, state);
    const color = colorOf(state);
    if (beatId && color && !marks.has(beatId)) marks.set(beatId, color);
  }
  return marks;
}

function channelPeer(user: ChannelUser): Participant {
  return {
    id: `member:${user.id}`,
    name: user.displayName,
    username: null,
    color: user.color,
    avatarUrl: null,
    kind: "member",
    isLocal: false,
  };
}

export function useBoardPresence({ documentId, doc, awareness, status, guest }: BoardPresenceInput): BoardPresence {
  const { presenceUsers: users, updateFocus } = useDocumentChannel(documentId, { enabled: guest === null });
  const { participants, localParticipant } = useDocumentPresence({
    documentId,
    awareness,
    roomStatus: status,
    shareToken: guest?.token ?? null,
    guestSecret: guest?.secret ?? null,
  });

  useEffect(() => {
    if (awareness && localParticipant) awareness.setLocalStateField("user", { name: localParticipant.name, color: localParticipant.color });
  }, [awareness, localParticipant]);

  const [focusColors, setFocusColors] = useState<ReadonlyMap<string, string>>(() => new Map());
  useEffect(() => {
    if (!doc || !awareness) return;
    const update = () => setFocusColors(remoteFocus(doc, awareness));
    update();
    awareness.on("change", update);
    return () => awareness.off("change", update);
  }, [doc, awareness]);

  const publishFocus = useCallback(
    (beatId: string | null) => {
      updateFocus(beatId);
      if (!doc || !awareness) return;
      awareness.setLocalStateField("cursor", beatId === null ? null : focusCursor(doc, beatId));
    },
    [doc, awareness, updateFocus],
  );
  useEffect(() => () => publishFocus(null), [publishFocus]);

  const peers = useMemo(() => {
    const remote = participants.filter((p) => !p.isLocal);
    return remote.length > 0 ? remote : users.map(channelPeer);
  }, [participants, users]);
  const marks = useMemo(() => withChannelFocus(focusColors, users), [focusColors, users]);
  return { peers, focusColors: marks, publishFocus };
}
