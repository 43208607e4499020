// A document's share link and the guests it admitted, as the table API returns them.

export type SharePermission = "view" | "edit";

export interface DocumentShareLink {
  id: string;
  document_id: string;
  project_id: string | null;
  created_by: string;
  permission: SharePermission;
  is_active: boolean;
  token: string;
  created_at: string;
  updated_at: string;
  expires_at: string | null;
}

export interface ShareGuest {
  id: string;
  share_link_id: string;
  display_name: string;
  avatar_color: string | null;
  created_at: string;
  last_seen_at: string;
}

/** The guest columns a link's owner reads; the secret's hash stays on the server. */
export const SHARE_GUEST_COLUMNS = "id, share_link_id, display_name, avatar_color, created_at, last_seen_at";

export const PERMISSION_LABELS: Readonly<Record<SharePermission, string>> = { view: "View only", edit: "Can edit" };

/** New links admit viewers; editing is granted on purpose. */
export const DEFAULT_SHARE_PERMISSION: SharePermission = "view";
