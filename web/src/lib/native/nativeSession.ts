// The session exchange with the native Apple host, which keeps its own copy of the session.
import type { Session } from "@supabase/supabase-js";
import { AUTH_UPDATED_AT_KEY, backendSessionKeys, isSessionOnly, readKey, removeKey, writeKey } from "../auth/authStorage";
import { isNativeHosted, nativeShellHandler } from "../host/host";
import { supabase } from "../backend/supabase";

export type SyncAnswer = "adopted" | "skipped" | "timeout";

export function postToNativeShell(message: unknown): void {
  try {
    nativeShellHandler()?.postMessage(message);
  } catch {
    // The host went away; there is nobody to tell.
  }
}

function storedUpdatedAt(): number {
  const value = Number(readKey("local", AUTH_UPDATED_AT_KEY));
  return Number.isFinite(value) ? value : 0;
}

function storedSessionJson(session: Session): string {
  for (const key of backendSessionKeys()) {
    if (key.endsWith("-auth-token")) {
      const raw = readKey("local", key);
      if (raw !== null) return raw;
    }
  }
  return JSON.stringify(session);
}

export function pushSignedOutToNativeShell(): void {
  if (!isNativeHosted()) return;
  removeKey("local", AUTH_UPDATED_AT_KEY);
  postToNativeShell({ type: "auth", event: "signed-out" });
}

export function pushSessionToNativeShell(session: Session): void {
  if (!isNativeHosted()) return;
  if (isSessionOnly()) {
    pushSignedOutToNativeShell();
    return;
  }
  const updatedAt = Date.now();
  postToNativeShell({
    type: "auth",
    event: "session",
    session: {
      access_token: session.access_token,
      refresh_token: session.refresh_token,
      expires_at: session.expires_at ?? null,
      user_id: session.user.id,
      email: session.user.email ?? null,
      raw: storedSessionJson(session),
    },
    updatedAt,
  });
  if (updatedAt > storedUpdatedAt()) writeKey("local", AUTH_UPDATED_AT_KEY, String(updatedAt));
}

type PushedSession = {
  status?: unknown;
  session?: { access_token?: unknown; refresh_token?: unknown; expires_at?: unknown };
  updatedAt?: unknown;
};

let listening = false;
let queue: Promise<void> = Promise.resolve();
const waiting = new Set<(answer: SyncAnswer) => void>();

async function adopt(detail: PushedSession, currentExpiresAt: () => number | undefined): Promise<SyncAnswer> {
  const pushed = detail.session;
  const updatedAt = detail.updatedAt;
  if (!listening || detail.status !== "active" || !pushed) return "skipped";
  if (typeof pushed.access_token !== "string" || typeof pushed.refresh_token !== "string") return "skipped";
  if (!pushed.access_token || !pushed.refresh_token) return "skipped";
  if (typeof updatedAt !== "number" || !(updatedAt > storedUpdatedAt())) return "skipped";
  const current = currentExpiresAt();
  if (typeof pushed.expires_at === "number" && typeof current === "number" && pushed.expires_at < current) {
    return "skipped";
  }
  const { error } = await supabase.auth.setSession({
    access_token: pushed.access_token,
    refresh_token: pushed.refresh_token,
  });
  if (error) return "skipped";
  writeKey("local", AUTH_UPDATED_AT_KEY, String(updatedAt));
  return "adopted";
}

// Listens for sessions the native host pushes; only the native host's page takes them, so an
// event any script could dispatch in a browser changes nothing there.
export function listenForNativeSessions(currentExpiresAt: () => number | undefined): () => void {
  if (!isNativeHosted()) return () => {};
  listening = true;
  const onSession = (event: Event) => {
    const detail = ((event as CustomEvent).detail ?? {}) as PushedSession;
    queue = queue.then(async () => {
      const answer = await adopt(detail, currentExpiresAt).catch((): SyncAnswer => "skipped");
      for (const resolve of [...waiting]) resolve(answer);
      waiting.clear();
    });
  };
  window.addEventListener("reelmark:session", onSession);
  return () => {
    listening = false;
    window.removeEventListener("reelmark:session", onSession);
  };
}

export function requestNativeSessionSync(waitMs = 1_500): Promise<SyncAnswer> {
  if (!isNativeHosted() || !listening) return Promise.resolve("skipped");
  return new Promise((resolve) => {
    const timer = setTimeout(() => {
      waiting.delete(answer);
      resolve("timeout");
    }, waitMs);
    const answer = (value: SyncAnswer) => {
      clearTimeout(timer);
      resolve(value);
    };
    waiting.add(answer);
    postToNativeShell({ type: "auth-sync-request" });
  });
}
