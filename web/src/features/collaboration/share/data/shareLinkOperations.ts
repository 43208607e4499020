// The document share-link records and their changes. Every operation throws the backend's error
// to its caller; the panels turn those into toasts.
import type { SupabaseClient } from "@supabase/supabase-js";

import { trackEvent } from "@/lib/analytics/analytics";
import { AnalyticsEvent } from "@/lib/analytics/analyticsEvents";
import { supabase } from "@/lib/backend/supabase";
import { notifyShareLinksChanged } from "../../channels/shareLinksChanged";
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
  const { data: document, error: documentError } = await client.from("documents").select("type").eq("id", documentId).maybeSingle();
  if (documentError) throw documentError;
  if (!document) throw new Error("Document not found");
  if ((document as { type: string }).type === "markup") throw new Error(MARKUP_NOT_SHAREABLE);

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

  trackEvent(AnalyticsEvent.SHARE_LINK_CREATED, {
    target_type: "document",
    share_type: permission,
    ...(projectId ? { project_id: projectId } : {}),
  });
  await notifyShareLinksChanged(documentId, client);
  return data as DocumentShareLink;
}

// A change the row-level rules filter out changes nothing without an error; that must not read
// as success.
async function changeLink(linkId: string, fields: Partial<DocumentShareLink>, client: SupabaseClient): Promise<void> {
  const { data, error } = await client
    .from("document_share_links")
    .update({ ...fields, updated_at: new Date().toISOString() })
    .eq("id", linkId)
    .select("id");
  if (error) throw error;
  if (!data?.length) throw new Error("Share link not found, or you may not change it");
}

export function updateShareLinkPermission(linkId: string, permission: SharePermission, client: SupabaseClient = supabase): Promise<void> {
  return changeLink(linkId, { permission }, client);
}

export async function revokeShareLink(linkId: string, documentId: string, client: SupabaseClient = supabase): Promise<void> {
  await changeLink(linkId, { is_active: false }, client);
  await notifyShareLinksChanged(documentId, client);
}

export async function reactivateShareLink(linkId: string, documentId: string, client: SupabaseClient = supabase): Promise<void> {
  await changeLink(linkId, { is_active: true }, client);
  await notifyShareLinksChanged(documentId, client);
}

export async function deleteShareLink(linkId: string, documentId: string, client: SupabaseClient = supabase): Promise<void> {
  const { error } = await client.from("document_share_links").delete().eq("id", linkId);
  if (error) throw error;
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
