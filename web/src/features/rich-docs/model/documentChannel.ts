// The document channel's rules: who is present (one entry per user, the freshest of its
// presences), which cursor messages count, and the pacing of what a client sends.
export const DOCUMENT_CHANNEL_SEND_MS = 100;
export const DOCUMENT_CHANNEL_RETRACK_MS = 3000;

export const documentChannelName = (documentId: string) => `doc:${documentId}`;

export interface ChannelCursor {
  x: number;
  y: number;
}

export interface ChannelPointer {
  cursor: ChannelCursor | null;
  focusId: string | null;
}

export interface ChannelUser extends ChannelPointer {
  id: string;
  displayName: string;
  color: string;
}

interface PresenceEntry {
  id?: unknown;
  displayName?: unknown;
  color?: unknown;
  lastSeen?: unknown;
}

const text = (value: unknown): string | null => (typeof value === "string" && value !== "" ? value : null);
const seenAt = (entry: PresenceEntry) => (typeof entry.lastSeen === "number" ? entry.lastSeen : -Infinity);

/** Everyone present but the own user, each from the entry of its key seen last. */
export function channelUsers(
  state: Record<string, readonly PresenceEntry[]>,
  ownId: string,
  pointers: ReadonlyMap<string, ChannelPointer>,
): ChannelUser[] {
  const users: ChannelUser[] = [];
  for (const [key, entries] of Object.entries(state)) {
    if (key === ownId || entries.length === 0) continue;
    const latest = entries.reduce((best, entry) => (seenAt(entry) > seenAt(best) ? entry : best));
    const id = text(latest.id) ?? key;
    const pointer = pointers.get(id);
    users.push({
      id,
      displayName: text(latest.displayName) ?? "User",
      color: text(latest.color) ?? "#888",
      cursor: pointer?.cursor ?? null,
      focusId: pointer?.focusId ?? null,
    });
  }
  return users;
}

/** The pointers of users still present; the others' are forgotten. */
export function presentPointers(pointers: ReadonlyMap<string, ChannelPointer>, present: ReadonlySet<string>): Map<string, ChannelPointer> {
  return new Map([...pointers].filter(([id]) => present.has(id)));
}

/** A cursor message from another user, or null for one to ignore. */
export function readCursorMessage(payload: unknown, ownId: string): ({ userId: string } & ChannelPointer) | null {
  if (typeof payload !== "object" || payload === null) return null;
  const { userId, cursor, focusId } = payload as { userId?: unknown; cursor?: unknown; focusId?: unknown };
  if (typeof userId !== "string" || userId === "" || userId === ownId) return null;
  const point = typeof cursor === "object" && cursor !== null ? (cursor as { x?: unknown; y?: unknown }) : null;
  const valid = point !== null && Number.isFinite(point.x) && Number.isFinite(point.y);
  return {
    userId,
    cursor: valid ? { x: point.x as number, y: point.y as number } : null,
    focusId: typeof focusId === "string" ? focusId : null,
  };
}

/**
 * At most one send per pause: the newest value is kept and goes out when the pause ends; a value
 * given while a send is already due only replaces what that send carries.
 */
export function createPacedSender<T>(send: (value: T) => void, pauseMs = DOCUMENT_CHANNEL_SEND_MS) {
  let pending: { value: T } | null = null;
  let timer: ReturnType<typeof setTimeout> | null = null;
  return {
    push(value: T): void {
      pending = { value };
      if (timer !== null) return;
      timer = setTimeout(() => {
        timer = null;
        const due = pending;
        pending = null;
        if (due) send(due.value);
      }, pauseMs);
    },
    dispose(): void {
      if (timer !== null) clearTimeout(timer);
      timer = null;
      pending = null;
    },
  };
}
