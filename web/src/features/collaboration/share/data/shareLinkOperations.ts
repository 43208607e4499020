// The document share-link records and their changes. Every operation throws the backend's error
// to its caller; the panels turn those into toasts. A change to a project's link is recorded in
// the project's share events, read by its activity log.
import type { SupabaseClient } from "@supabase/supabase-js";

import { trackEvent } from "@/lib/analytics/analytics";
import { AnalyticsEvent } from "@/lib/analytics/analyticsEvents";
import { supabase } from "@/lib/backend/supabase";
import { notifyShareLinksChanged } from "../../channels/shareLinksChanged";
import { logShareEvent, type ShareEventAction } from "./logShareEvent";
import {
  DEFAULT_SHARE_PERMISSION,
  SHARE_GUEST_COLUMNS,
  type DocumentShareLink,
  type ShareGuest,
  type SharePermission,
} from "../model/shareLink";

export const MARKUP_NOT_SHAREABLE = "Markup documents cannot be shared by link.";

/** The newest active link of the document; with `projectId` given (or null) only links of that project. */
export async function findActiveShareLink(
  documentId: string,
  projectId?: string | null,
  client: SupabaseClient = supabase,
): Promise<DocumentShareLink | null> {
  let query = client.from("document_share_links").select("*").eq("document_id", documentId).eq("is_active", true);
  if (projectId !== undefined) query = projectId ? query.eq("project_id", projectId) : query.is("project_id", null);
  const { data, error } = await query.order("created_at", { ascending: false }).limit(1).maybeSingle();
  if (error) throw error;
  return (data as DocumentShareLink | null) ?? null;
}

export async function getOrCreateDocumentShareLink(
  documentId: string,
  projectId: string | null,
  permission: SharePermission = DEFAULT_SHARE_PERMISSION,
  client: SupabaseClient = supabase,
): Promise<DocumentShareLink> {
  const { data: document, error: documentError } = await client.from("documents").select("type, title").eq("id", documentId).maybeSingle();
  if (documentError) throw documentError;
  if (!document) throw new Error("Document not found");
  const { type, title } = document as { type: string; title: string | null };
  if (type === "markup") throw new Error(MARKUP_NOT_SHAREABLE);

  const existing = await findActiveShareLink(documentId, projectId, client);
  if (existing) return existing;

  const { data: auth } = await client.auth.getUser();
  const userId = auth.user?.id;
  if (!userId) throw new Error("Not authenticated");
  const { data, error } = await client
    .from("document_share_links")
    .insert({ document_id: documentId, project_id: projectId, created_by: userId, permission })
    .select("*")
    .single();
  if (error) throw error;

  const link = data as DocumentShareLink;
  if (projectId) {
    // The document's title stands for the link in the activity log: its links have no label.
    await logShareEvent(
      { projectId, targetType: "document", targetId: link.id, action: "created", detail: { label: title ?? "" }, shareType: permission },
      client,
    );
  } else {
    trackEvent(AnalyticsEvent.SHARE_LINK_CREATED, { target_type: "document", share_type: permission });
  }
  await notifyShareLinksChanged(documentId, client);
  return link;
}

// A workspace document's links belong to no project and so to no project's record.
async function recordChange(link: { id: string; project_id: string | null }, action: ShareEventAction, client: SupabaseClient) {
  if (link.project_id) await logShareEvent({ projectId: link.project_id, targetType: "document", targetId: link.id, action }, client);
}

const NOT_FOUND = "Share link not found, or you may not change it";

// A change the row-level rules filter out changes nothing without an error; that must not read
// as success.
async function changeLink(
  linkId: string,
  fields: Partial<DocumentShareLink>,
  action: ShareEventAction,
  client: SupabaseClient,
): Promise<void> {
  const { data, error } = await client
    .from("document_share_links")
    .update({ ...fields, updated_at: new Date().toISOString() })
    .eq("id", linkId)
    .select("id, project_id");
  if (error) throw error;
  const [changed] = (data ?? []) as { id: string; project_id: string | null }[];
  if (!changed) throw new Error(NOT_FOUND);
  await recordChange(changed, action, client);
}

export function updateShareLinkPermission(linkId: string, permission: SharePermission, client: SupabaseClient = supabase): Promise<void> {
  return changeLink(linkId, { permission }, "updated", client);
}

export async function revokeShareLink(linkId: string, documentId: string, client: SupabaseClient = supabase): Promise<void> {
  await changeLink(linkId, { is_active: false }, "revoked", client);
  await notifyShareLinksChanged(documentId, client);
}

/** A link brought back keeps its token; the record counts it as an update of the link. */
export async function reactivateShareLink(linkId: string, documentId: string, client: SupabaseClient = supabase): Promise<void> {
  await changeLink(linkId, { is_active: true }, "updated", client);
  await notifyShareLinksChanged(documentId, client);
}

export async function deleteShareLink(linkId: string, documentId: string, client: SupabaseClient = supabase): Promise<void> {
  const { data, error } = await client.from("document_share_links").delete().eq("id", linkId).select("id, project_id");
  if (error) throw error;
  const [deleted] = (data ?? []) as { id: string; project_id: string | null }[];
  if (deleted) await recordChange(deleted, "revoked", client);
  await notifyShareLinksChanged(documentId, client);
}

export async function listShareGuests(linkId: string, client: SupabaseClient = supabase): Promise<ShareGuest[]> {
  const { data, error } = await client
    .from("document_share_guests")
    .select(SHARE_GUEST_COLUMNS)
    .eq("share_link_id", linkId)
    .order("created_at", { ascending: true });
  if (error) throw error;
  return (data ?? []) as ShareGuest[];
}

export async function removeShareGuest(guestId: string, client: SupabaseClient = supabase): Promise<void> {
  const { error } = await client.from("document_share_guests").delete().eq("id", guestId);
  if (error) throw error;
}
