// The guest sync of one editor: idle without a guest config.
import { useEffect, useRef, useState } from "react";

import { publicClient } from "@/lib/backend/publicClient";

import { createGuestDocumentSync, type GuestConfig, type GuestPatch, type GuestSnapshot, type GuestSyncState } from "./guestDocumentSync";

export const GUEST_DOCUMENT_SYNC_FUNCTION = "guest-document-sync";

async function callGuestSync(body: Record<string, unknown>): Promise<unknown> {
  const { data, error } = await publicClient.functions.invoke(GUEST_DOCUMENT_SYNC_FUNCTION, { body });
  if (error) throw error;
  return data;
}

const IDLE: GuestSyncState = { snapshot: null, isLoading: false, error: null };

export function useGuestDocumentSync(
  config: GuestConfig | null | undefined,
  options: { pollIntervalMs?: number; patchDebounceMs?: number; onSnapshot?(snapshot: GuestSnapshot): void } = {},
) {
  const [state, setState] = useState<GuestSyncState>(IDLE);
  const sync = useRef<ReturnType<typeof createGuestDocumentSync> | null>(null);
  const onSnapshot = useRef(options.onSnapshot);
  onSnapshot.current = options.onSnapshot;
  const { pollIntervalMs, patchDebounceMs } = options;
  const token = config?.shareToken;
  const secret = config?.guestCookieId;

  useEffect(() => {
    if (!token || !secret) {
      setState(IDLE);
      return;
    }
    const started = createGuestDocumentSync({ shareToken: token, guestCookieId: secret }, callGuestSync, {
      pollIntervalMs,
      patchDebounceMs,
      onSnapshot: (snapshot) => onSnapshot.current?.(snapshot),
      onChange: setState,
    });
    sync.current = started;
    return () => {
      started.dispose();
      sync.current = null;
    };
  }, [token, secret, pollIntervalMs, patchDebounceMs]);

  return {
    ...state,
    patch: (partial: GuestPatch) => sync.current?.patch(partial),
    refresh: () => sync.current?.refresh() ?? Promise.resolve(),
  };
}
