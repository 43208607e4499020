// Who else has the script open, on the page's presence channel; the page moves its caret and
// hands its own page-text changes to peers through it.
import { useCallback, useEffect, useRef, useState } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { acquireScriptPresence, type ScriptPresenceHandle, type ScriptPresenceRecord } from "./scriptPresenceChannel";

export interface ScriptPresence {
  remoteCursors: readonly ScriptPresenceRecord[];
  broadcastCursor(offset: number): void;
  broadcastContent(text: string): void;
  peerCount: number;
}

/** The page's channel key: the project in project mode, else the script. */
export function scriptPresenceKey(projectId: string | null | undefined, scriptId: string | null | undefined): string | null {
  if (projectId) return projectId;
  return scriptId ? `script-${scriptId}` : null;
}

export function useScriptPresence(
  channelKey: string | null | undefined,
  enabled = true,
  { onRemoteBroadcast }: { onRemoteBroadcast?: (text: string) => void } = {},
): ScriptPresence {
  const { user } = useAuth();
  const userId = user?.id ?? null;
  const email = user?.email ?? null;
  const [peers, setPeers] = useState<{ remoteCursors: readonly ScriptPresenceRecord[]; peerCount: number }>({
    remoteCursors: [],
    peerCount: 0,
  });
  const handle = useRef<ScriptPresenceHandle | null>(null);
  const onRemote = useRef(onRemoteBroadcast);
  onRemote.current = onRemoteBroadcast;

  useEffect(() => {
    if (!enabled || !channelKey || !userId) return;
    const acquired = acquireScriptPresence(
      channelKey,
      { id: userId, email },
      {
        onPeers: ({ peers: list, peerCount }) => setPeers({ remoteCursors: list, peerCount }),
        onContent: (text) => onRemote.current?.(text),
      },
      supabase,
    );
    handle.current = acquired;
    return () => {
      handle.current = null;
      acquired.release();
      setPeers({ remoteCursors: [], peerCount: 0 });
    };
  }, [channelKey, enabled, userId, email]);

  const broadcastCursor = useCallback((offset: number) => handle.current?.broadcastCursor(offset), []);
  const broadcastContent = useCallback((text: string) => handle.current?.broadcastContent(text), []);
  return { ...peers, broadcastCursor, broadcastContent };
}
