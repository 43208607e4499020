// The server function that describes a share link to its guests and admits them.
import type { SupabaseClient } from "@supabase/supabase-js";

import type { SharePermission } from "../model/shareLink";

export const SHARE_LINK_FUNCTION = "validate-share-link";

export interface ShareLinkDocumentInfo {
  valid: true;
  documentTitle: string;
  documentType: string;
  documentId: string;
  projectId: string | null;
  permission: SharePermission;
}

export type ShareLinkValidation = ShareLinkDocumentInfo | { valid: false };

export interface GuestRegistration {
  guestSecret: string;
  guestId: string;
}

export interface RegisterGuestRequest {
  token: string;
  guestSecret?: string | null;
  displayName: string;
  avatarColor: string;
}

export async function validateShareLink(token: string, client: SupabaseClient): Promise<ShareLinkValidation> {
  const { data, error } = await client.functions.invoke(SHARE_LINK_FUNCTION, { body: { action: "validate", token } });
  if (error) throw error;
  return data as ShareLinkValidation;
}

// A refusal carries its reason ("max_guests_exceeded", "invalid_link", …) in the reply body.
async function refusalCode(error: { context?: unknown }): Promise<string | null> {
  const reply = error.context;
  if (!(reply instanceof Response)) return null;
  try {
    const body = (await reply.json()) as { error?: unknown };
    return typeof body.error === "string" ? body.error : null;
  } catch {
    return null;
  }
}

export async function registerGuest(request: RegisterGuestRequest, client: SupabaseClient): Promise<GuestRegistration> {
  const body = {
    action: "register",
    token: request.token,
    ...(request.guestSecret ? { guestSecret: request.guestSecret } : {}),
    displayName: request.displayName,
    avatarColor: request.avatarColor,
  };
  const { data, error } = await client.functions.invoke(SHARE_LINK_FUNCTION, { body });
  if (error) {
    const code = await refusalCode(error as { context?: unknown });
    throw code ? new Error(code) : error;
  }
  const reply = data as Partial<GuestRegistration> & { error?: string };
  if (reply.error) throw new Error(reply.error);
  return reply as GuestRegistration;
}
