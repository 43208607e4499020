// A member's editor carries its document into the content rooms of the document's share links,
// where guests work on it, and takes the guests' changes back from there. One provider per key;
// all are closed when the keys change or the editor closes.
import { useEffect } from "react";
import type * as Y from "yjs";

import { createPrivateChannel } from "@/features/collaboration/channels/privateChannel";
import { RealtimeDocProvider } from "@/features/collaboration/crdt/RealtimeDocProvider";
import { sealProviderOutbound } from "@/features/collaboration/crdt/sealProviderOutbound";
import { supabase } from "@/lib/backend/supabase";

const RELAY_THROTTLE_MS = 100;

export function sharedContentRoom(shareKey: string): string {
  return `sharedoc:${shareKey}`;
}

export function useSharedContentRelay(doc: Y.Doc | null, shareKeys: readonly string[], { readOnly }: { readOnly: boolean }): void {
  const keys = [...shareKeys].sort().join("|");

  useEffect(() => {
    if (!doc || !keys) return;
    const providers = keys.split("|").map((key) => {
      const room = sharedContentRoom(key);
      createPrivateChannel(room, supabase);
      const provider = new RealtimeDocProvider(room, doc, supabase, {
        awareness: false,
        autoReconnect: true,
        broadcastThrottleMs: RELAY_THROTTLE_MS,
      });
      if (readOnly) sealProviderOutbound(provider);
      return provider;
    });
    return () => {
      for (const provider of providers) provider.destroy();
    };
  }, [doc, keys, readOnly]);
}
