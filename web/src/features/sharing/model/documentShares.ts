// A project's guest links into single documents as the share dashboard lists them: one row per
// link with its document, status and guests.
import type { Tone } from "@/components/primitives/tonePalette";
import type { DocumentShareLink, ShareGuest, SharePermission } from "@/features/collaboration/share/model/shareLink";
import { documentShareUrl } from "@/features/collaboration/share/model/shareUrls";

export const UNTITLED_DOCUMENT = "Untitled document";

/** A guest counts as recently seen this long after their last visit. */
export const RECENT_GUEST_MS = 14 * 24 * 60 * 60 * 1000;

export interface DocumentShareRow {
  id: string;
  documentId: string;
  documentTitle: string;
  documentType: string;
  token: string;
  url: string;
  permission: SharePermission;
  isActive: boolean;
  isExpired: boolean;
  expiresAt: string | null;
  createdBy: string;
  createdAt: string;
  guests: ShareGuest[];
}

export interface DocumentShareRecord extends DocumentShareLink {
  documents: { title: string | null; type: string | null } | null;
}

const DOCUMENT_TYPE_LABELS: Readonly<Record<string, string>> = {
  whiteboard: "Whiteboard",
  diagram: "Diagram",
  beatboard: "Beat board",
  richdoc: "Document",
  slides: "Slides",
  markup: "Markup",
};

export function documentTypeLabel(type: string): string {
  return DOCUMENT_TYPE_LABELS[type] ?? "Document";
}

function lastSeenFirst(a: ShareGuest, b: ShareGuest): number {
  return (Date.parse(b.last_seen_at) || 0) - (Date.parse(a.last_seen_at) || 0);
}

export function toDocumentShareRow(
  record: DocumentShareRecord,
  guests: readonly ShareGuest[],
  now: number,
  origin?: string,
): DocumentShareRow {
  const expiry = record.expires_at ? Date.parse(record.expires_at) : Number.NaN;
  return {
    id: record.id,
    documentId: record.document_id,
    documentTitle: record.documents?.title?.trim() || UNTITLED_DOCUMENT,
    documentType: record.documents?.type || "richdoc",
    token: record.token,
    url: documentShareUrl(record.token, origin),
    permission: record.permission,
    isActive: record.is_active,
    isExpired: Number.isFinite(expiry) && expiry < now,
    expiresAt: record.expires_at,
    createdBy: record.created_by,
    createdAt: record.created_at,
    guests: [...guests].sort(lastSeenFirst),
  };
}

export interface ShareStatus {
  label: "Active" | "Expired" | "Revoked";
  tone: Tone;
}

export function documentShareStatus(row: Pick<DocumentShareRow, "isActive" | "isExpired">): ShareStatus {
  if (row.isActive && row.isExpired) return { label: "Expired", tone: "warning" };
  if (row.isActive) return { label: "Active", tone: "success" };
  return { label: "Revoked", tone: "neutral" };
}

/** Links that admit guests now: active and not past their expiry. */
export function liveLinkCount(rows: readonly DocumentShareRow[]): number {
  return rows.filter((row) => row.isActive && !row.isExpired).length;
}

export function isRecentlySeen(guest: Pick<ShareGuest, "last_seen_at">, openedAt: number): boolean {
  const seen = guest.last_seen_at ? Date.parse(guest.last_seen_at) : Number.NaN;
  return Number.isFinite(seen) && openedAt - seen <= RECENT_GUEST_MS;
}
