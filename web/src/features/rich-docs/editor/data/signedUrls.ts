// Signed addresses of a document's stored files, shared by the editor's blocks and the exports:
// one signature per path at a time, reused until five minutes before it expires, and renewed
// ahead of time while some block shows the path.
import { getDocumentFileUrl } from "@/lib/storage/documentFiles";
import { SIGNED_URL_LIFETIME_SECONDS as LIFETIME_S, SIGNED_URL_RENEWAL_MS as RENEW_BEFORE_MS } from "@/lib/storage/limits";

const RETRY_MS = 30_000;

interface Entry {
  url: string;
  refreshAt: number;
  timer?: ReturnType<typeof setTimeout>;
  inFlight?: Promise<string>;
}

type Signer = (path: string) => Promise<string>;

const entries = new Map<string, Entry>();
const subscribers = new Map<string, Set<(url: string) => void>>();
let guestSigner: ((path: string) => Signer | null) | null = null;

/** Lets guests sign the paths of their shared document through the share link. */
export function setGuestSigner(signer: ((path: string) => Signer | null) | null): void {
  guestSigner = signer;
}

function sign(path: string): Promise<string> {
  const signer = guestSigner?.(path) ?? ((p: string) => getDocumentFileUrl(p, LIFETIME_S));
  return signer(path);
}

function schedule(path: string, entry: Entry, delay: number): void {
  clearTimeout(entry.timer);
  if (!subscribers.get(path)?.size) return;
  entry.timer = setTimeout(
    () => {
      sign(path).then(
        (url) => {
          const fresh: Entry = { url, refreshAt: Date.now() + LIFETIME_S * 1000 - RENEW_BEFORE_MS };
          entries.set(path, fresh);
          for (const listener of subscribers.get(path) ?? []) listener(url);
          schedule(path, fresh, fresh.refreshAt - Date.now());
        },
        () => schedule(path, entry, RETRY_MS),
      );
    },
    Math.max(0, delay),
  );
}

export async function getSignedUrl(path: string): Promise<string> {
  if (!path) return "";
  const cached = entries.get(path);
  if (cached?.inFlight) return cached.inFlight;
  if (cached && cached.url && Date.now() < cached.refreshAt) return cached.url;
  const entry: Entry = cached ?? { url: "", refreshAt: 0 };
  entry.inFlight = sign(path);
  entries.set(path, entry);
  try {
    entry.url = await entry.inFlight;
    entry.refreshAt = Date.now() + LIFETIME_S * 1000 - RENEW_BEFORE_MS;
    delete entry.inFlight;
    schedule(path, entry, entry.refreshAt - Date.now());
    return entry.url;
  } catch (error) {
    clearTimeout(entry.timer);
    entries.delete(path);
    throw error;
  }
}

export function subscribeSignedUrl(path: string, listener: (url: string) => void): () => void {
  const set = subscribers.get(path) ?? new Set();
  set.add(listener);
  subscribers.set(path, set);
  const entry = entries.get(path);
  if (entry && !entry.inFlight) schedule(path, entry, entry.refreshAt - Date.now());
  return () => {
    set.delete(listener);
    if (set.size === 0) {
      subscribers.delete(path);
      clearTimeout(entries.get(path)?.timer);
    }
  };
}

export function invalidateSignedUrl(path: string): void {
  clearTimeout(entries.get(path)?.timer);
  entries.delete(path);
}
