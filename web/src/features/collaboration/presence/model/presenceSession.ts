// A document presence session as the page keeps it, read from the backend's rows field by field:
// a row that cannot name its session, owner, name or colour is dropped, never half-kept.

export type PresenceKind = "member" | "guest";

export interface PresenceSession {
  sessionToken: string;
  /** The kind, a colon and the identity reference; several sessions can share it. */
  id: string;
  name: string;
  username: string | null;
  color: string;
  avatarUrl: string | null;
  kind: PresenceKind;
  /** Milliseconds since the epoch; 0 when the backend's time did not parse. */
  joinedAt: number;
  canEdit: boolean | null;
}

/** Someone an editor shows as present: one identity, by its earliest session. */
export interface Participant extends Pick<PresenceSession, "id" | "name" | "username" | "color" | "avatarUrl" | "kind"> {
  isLocal: boolean;
}

/** The origins an avatar may be loaded from: the page's own and the backend storage's. */
export interface AvatarOrigins {
  page: string;
  storage: string | null;
}

const SESSION_TOKEN = /^[0-9a-f]{16,128}$/;
const HEX_COLOR = /^#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/;
const USERNAME_MAX = 64;

export function isSessionToken(value: unknown): value is string {
  return typeof value === "string" && SESSION_TOKEN.test(value);
}

/** A token taken from what another page sent: judged on its first 128 characters. */
export function sessionTokenFrom(value: unknown): string | null {
  if (typeof value !== "string") return null;
  const token = value.slice(0, 128);
  return SESSION_TOKEN.test(token) ? token : null;
}

/**
 * The avatar address when it is a root-relative path or an http(s) address that resolves onto
 * the page's origin or the storage's; anything else (other hosts, "//host", other schemes) is
 * null, so a roster row cannot make the page load images from elsewhere.
 */
export function safeAvatarUrl(value: unknown, origins: AvatarOrigins): string | null {
  if (typeof value !== "string") return null;
  const rootRelative = value.startsWith("/") && !value.startsWith("//");
  if (!rootRelative && !/^https?:\/\//i.test(value)) return null;
  let url: URL;
  try {
    url = new URL(value, origins.page);
  } catch {
    return null;
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") return null;
  return url.origin === origins.page || url.origin === origins.storage ? url.href : null;
}

function trimmedText(value: unknown): string | null {
  if (typeof value !== "string") return null;
  const text = value.trim();
  return text ? text : null;
}

function parsedTime(value: unknown): number {
  if (typeof value !== "string" && typeof value !== "number") return 0;
  const time = new Date(value).getTime();
  return Number.isFinite(time) ? time : 0;
}

/** One row of the issue or roster functions as a session, or null when the row is not usable. */
export function parsePresenceRow(row: unknown, origins: AvatarOrigins): PresenceSession | null {
  if (typeof row !== "object" || row === null) return null;
  const fields = row as Record<string, unknown>;
  const kind = fields.identity_kind;
  if (kind !== "member" && kind !== "guest") return null;
  const sessionToken = fields.session_token;
  const reference = trimmedText(fields.identity_ref);
  const name = trimmedText(fields.display_name);
  const color = fields.color;
  if (!isSessionToken(sessionToken) || !reference || !name) return null;
  if (typeof color !== "string" || !HEX_COLOR.test(color)) return null;
  const username = kind === "member" ? trimmedText(fields.username) : null;
  return {
    sessionToken,
    id: `${kind}:${reference}`,
    name,
    username: username ? username.slice(0, USERNAME_MAX).trimEnd() : null,
    color,
    avatarUrl: kind === "member" ? safeAvatarUrl(fields.avatar_url, origins) : null,
    kind,
    joinedAt: parsedTime(fields.joined_at),
    canEdit: typeof fields.can_edit === "boolean" ? fields.can_edit : null,
  };
}

/** What an editor shows of a session. */
export function participantOf(session: PresenceSession, isLocal: boolean): Participant {
  const { id, name, username, color, avatarUrl, kind } = session;
  return { id, name, username, color, avatarUrl, kind, isLocal };
}
