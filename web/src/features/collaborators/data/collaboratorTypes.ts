// Rows of the collaborator tables as the page reads them.
import type { PagePermissions } from "../model/access";

export interface Collaborator {
  id: string;
  project_id: string;
  user_id: string;
  role: string;
  page_permissions: PagePermissions | null;
  created_at: string;
  profile: { display_name: string | null; avatar_url: string | null; username: string | null } | null;
}

export interface ProjectInvite {
  id: string;
  project_id: string;
  email: string;
  role: string;
  page_permissions: PagePermissions | null;
  invited_by: string | null;
  target_user_id: string | null;
  status: string;
  expires_at: string;
  created_at: string;
}

export interface InviteLink {
  id: string;
  project_id: string;
  role: string;
  page_permissions: PagePermissions | null;
  created_by: string | null;
  is_active: boolean;
  uses_count: number;
  expires_at: string | null;
  created_at: string;
  /** Known only to the page that created the link, and only until it reloads. */
  token?: string;
}

export const collaboratorsKey = (projectId: string | undefined) => ["project-collaborators", projectId] as const;
export const invitesKey = (projectId: string | undefined) => ["project-invites", projectId] as const;
export const inviteLinksKey = (projectId: string | undefined) => ["project-invite-links", projectId] as const;
export const projectOwnerKey = (projectId: string | undefined) => ["project-owner", projectId] as const;
