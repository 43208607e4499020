// Workspaces as the page holds them: the user's memberships read into one list, and the rule that
// picks the active one from what was remembered.

export type WorkspaceType = "personal" | "organisation";

export interface Workspace {
  id: string;
  name: string;
  owner_id: string;
  type: WorkspaceType;
  logo_url: string | null;
  /** The signed-in user's role in it. */
  role: string;
}

/** A `workspace_members` row with its embedded workspace, as the backend answers it. */
export interface MembershipRow {
  role: string;
  workspaces: {
    id: string;
    name: string;
    owner_id: string;
    type: string;
    logo_url: string | null;
    deleted_at?: string | null;
  } | null;
}

export const activeWorkspaceKey = (userId: string) => `reelmark.activeWorkspaceId.${userId}`;

/** Rows without a live workspace are dropped: a deleted workspace is not one to switch to. */
export function workspacesOfMemberships(rows: readonly MembershipRow[]): Workspace[] {
  return rows.flatMap(({ role, workspaces: workspace }) =>
    workspace && !workspace.deleted_at
      ? [
          {
            id: workspace.id,
            name: workspace.name,
            owner_id: workspace.owner_id,
            type: workspace.type === "personal" ? "personal" : "organisation",
            logo_url: workspace.logo_url,
            role,
          },
        ]
      : [],
  );
}

/** The remembered workspace while the user still belongs to it, else the personal one, else the first. */
export function resolveActiveWorkspaceId(workspaces: readonly Workspace[], remembered: string | null): string | undefined {
  if (remembered && workspaces.some((workspace) => workspace.id === remembered)) return remembered;
  return (workspaces.find((workspace) => workspace.type === "personal") ?? workspaces[0])?.id;
}

/** The switcher's order: the current workspace first, the others as listed. */
export function currentFirst(workspaces: readonly Workspace[], currentId: string | undefined): Workspace[] {
  const current = workspaces.filter((workspace) => workspace.id === currentId);
  return [...current, ...workspaces.filter((workspace) => workspace.id !== currentId)];
}

/** Owners, admins and members edit the workspace's projects and create in it; viewers only read. */
export function canCreateInWorkspace(role: string): boolean {
  return role === "owner" || role === "admin" || role === "member";
}
