// The workspace roster as the page shows it: members with profiles, then pending invitations;
// the role vocabulary, the invitation value (address or handle) and the recovery countdown.

export interface WorkspaceMember {
  id: string;
  workspace_id: string;
  user_id: string;
  role: string;
  created_at: string;
  profile: { display_name: string | null; username: string | null; avatar_url: string | null };
}

export interface PendingWorkspaceInvite {
  id: string;
  email: string;
  role: string;
}

export type RosterEntry =
  { kind: "member"; key: string; member: WorkspaceMember } | { kind: "pending"; key: string; invite: PendingWorkspaceInvite };

/** What get_workspace_roster answers; a missing list counts as empty. */
export interface RosterAnswer {
  members?:
    | {
        id: string;
        user_id: string;
        role: string;
        created_at: string;
        display_name: string | null;
        username: string | null;
        avatar_url: string | null;
      }[]
    | null;
  pending?: PendingWorkspaceInvite[] | null;
}

export function membersOfRoster(workspaceId: string, answer: RosterAnswer | null): WorkspaceMember[] {
  return (answer?.members ?? []).map((row) => ({
    id: row.id,
    workspace_id: workspaceId,
    user_id: row.user_id,
    role: row.role,
    created_at: row.created_at,
    profile: { display_name: row.display_name, username: row.username, avatar_url: row.avatar_url },
  }));
}

export function rosterEntries(members: readonly WorkspaceMember[], pending: readonly PendingWorkspaceInvite[]): RosterEntry[] {
  return [
    ...members.map((member) => ({ kind: "member" as const, key: `member-${member.id}`, member })),
    ...pending.map((invite) => ({ kind: "pending" as const, key: `invite-${invite.id}`, invite })),
  ];
}

export const WORKSPACE_ROLE_LABELS: Readonly<Record<string, string>> = {
  owner: "Owner",
  admin: "Admin",
  member: "Member",
  viewer: "Viewer",
  editor: "Editor",
};

export function workspaceRoleLabel(role: string): string {
  return (Object.hasOwn(WORKSPACE_ROLE_LABELS, role) ? WORKSPACE_ROLE_LABELS[role] : undefined) ?? role;
}

export const ASSIGNABLE_WORKSPACE_ROLES = ["admin", "member", "viewer"] as const;

export const isWorkspaceAdminRole = (role: string | null | undefined) => role === "owner" || role === "admin";

/** No blanks, one at sign, and a dot in the part after it. */
export function isEmailAddress(value: string): boolean {
  if (/\s/.test(value)) return false;
  const parts = value.split("@");
  return parts.length === 2 && parts[0] !== "" && (parts[1] ?? "").includes(".");
}

export function workspaceInviteTarget(value: string): { p_email: string | null; p_handle: string | null } {
  const trimmed = value.trim();
  return isEmailAddress(trimmed) ? { p_email: trimmed, p_handle: null } : { p_email: null, p_handle: trimmed.replace(/^@/, "") };
}

export function workspaceInviteErrorText(message: string | null | undefined): string {
  const lower = (message ?? "").toLowerCase();
  if (lower.includes("handle not found")) return "No user found with that username";
  if (lower.includes("already a member")) return "That user is already a member";
  return "Failed to send invitation";
}

const RECOVERY_WINDOW_MS = 2_592_000_000;
const DAY_MS = 86_400_000;

export function daysLeftToRecover(deletedAt: string, now: number): number {
  return Math.max(0, Math.ceil((Date.parse(deletedAt) + RECOVERY_WINDOW_MS - now) / DAY_MS));
}

export function daysLeftText(days: number): string {
  return `${days} ${days === 1 ? "day" : "days"} left to recover`;
}

export function projectCountText(count: number): string {
  return count === 1 ? ", including 1 project and its contents" : `, including ${count} projects and their contents`;
}
