// What the invitation page shows of a token, read from the backend's two previews: the project
// one (personal invitations and shareable links) and the workspace one.
import type { InviteKind } from "./inviteKind";

export interface InvitePreview {
  kind: InviteKind;
  title: string;
  role: string;
  inviterName: string;
  status: string;
}

export interface WorkspaceInviteDetails {
  role: string;
  status: string;
  workspace_name?: string | null;
  inviter_name?: string | null;
}

interface ProjectPreviewRow {
  kind?: unknown;
  project_title?: unknown;
  role?: unknown;
  inviter_name?: unknown;
  status?: unknown;
}

function text(value: unknown): string {
  return typeof value === "string" ? value : "";
}

// The project preview answers a row or a one-row list; an empty list means the token is not a
// project's.
export function previewOfProjectAnswer(data: unknown): InvitePreview | null {
  const row = (Array.isArray(data) ? data[0] : data) as ProjectPreviewRow | null | undefined;
  if (typeof row !== "object" || row === null) return null;
  return {
    kind: row.kind === "link" ? "link" : "project",
    title: text(row.project_title) || "Untitled",
    role: text(row.role),
    inviterName: text(row.inviter_name) || "Someone",
    status: text(row.status),
  };
}

export function previewOfWorkspaceDetails(details: WorkspaceInviteDetails): InvitePreview {
  return {
    kind: "workspace",
    title: details.workspace_name || "this workspace",
    role: details.role,
    inviterName: details.inviter_name || "Someone",
    status: details.status,
  };
}
