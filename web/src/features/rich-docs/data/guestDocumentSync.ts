// A share-link guest's reads and writes of the shared document through the server function:
// a full load, then a poll every pollIntervalMs that asks with the held version (so the guest's
// own patch, whose version it already holds, never comes back as news), and patches gathered for
// patchDebounceMs before they are sent. A pending patch is sent at once on dispose.
export interface GuestConfig {
  shareToken: string;
  guestCookieId: string;
  guestId?: string;
}

export interface GuestSnapshot {
  content: unknown;
  yjsState: string | null;
  yjsStates?: string[];
  version: string;
}

export interface GuestPatch {
  content?: unknown;
  yjsState?: string;
}

export interface GuestSyncState {
  snapshot: GuestSnapshot | null;
  isLoading: boolean;
  error: string | null;
}

// Calls guest-document-sync with the body; resolves with its answer or rejects with its error.
export type GuestSyncCall = (body: Record<string, unknown>) => Promise<unknown>;

export interface GuestSyncOptions {
  pollIntervalMs?: number;
  patchDebounceMs?: number;
  onSnapshot?(snapshot: GuestSnapshot): void;
  onChange(state: GuestSyncState): void;
}

const messageOf = (error: unknown) => (error instanceof Error && error.message) || null;

export function createGuestDocumentSync(config: GuestConfig, call: GuestSyncCall, options: GuestSyncOptions) {
  const pollIntervalMs = options.pollIntervalMs ?? 2000;
  const patchDebounceMs = options.patchDebounceMs ?? 800;
  const credentials = { token: config.shareToken, guestCookieId: config.guestCookieId };
  let state: GuestSyncState = { snapshot: null, isLoading: true, error: null };
  let version: string | null = null;
  let pending: GuestPatch | null = null;
  let patchTimer: ReturnType<typeof setTimeout> | undefined;
  let disposed = false;

  const set = (next: Partial<GuestSyncState>) => {
    state = { ...state, ...next };
    if (!disposed) options.onChange(state);
  };

  async function load(): Promise<void> {
    try {
      const answer = (await call({ action: "load", ...credentials, since: version })) as GuestSnapshot | { unchanged: true };
      if (!("unchanged" in answer)) {
        version = answer.version;
        set({ snapshot: answer, error: null });
        options.onSnapshot?.(answer);
      }
    } catch (error) {
      set({ error: messageOf(error) ?? "Sync failed" });
    }
    set({ isLoading: false });
  }

  async function send(): Promise<void> {
    clearTimeout(patchTimer);
    patchTimer = undefined;
    const patch = pending;
    pending = null;
    if (!patch) return;
    try {
      const answer = (await call({ action: "patch", ...credentials, ...patch })) as { version?: string };
      if (answer.version) {
        version = answer.version;
        const held = state.snapshot ?? { content: null, yjsState: null, version: answer.version };
        set({
          snapshot: {
            ...held,
            ...("content" in patch ? { content: patch.content } : {}),
            ...(patch.yjsState !== undefined ? { yjsState: patch.yjsState } : {}),
            version: answer.version,
          },
          error: null,
        });
      }
    } catch (error) {
      set({ error: messageOf(error) ?? "Patch failed" });
    }
  }

  void load();
  const pollTimer = setInterval(() => void load(), pollIntervalMs);

  return {
    patch(partial: GuestPatch) {
      pending = { ...pending, ...partial };
      clearTimeout(patchTimer);
      patchTimer = setTimeout(() => void send(), patchDebounceMs);
    },
    refresh() {
      version = null;
      return load();
    },
    dispose() {
      clearInterval(pollTimer);
      void send();
      disposed = true;
    },
  };
}
