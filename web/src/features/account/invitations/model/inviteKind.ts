// The three kinds of invitation one /invite/<token> link can stand for, and the backend function
// that accepts each: a workspace token is unknown to the project function and the reverse.

export type InviteKind = "project" | "link" | "workspace";

export const INVITE_KINDS: readonly InviteKind[] = ["project", "link", "workspace"];

export function isInviteKind(value: unknown): value is InviteKind {
  return typeof value === "string" && (INVITE_KINDS as readonly string[]).includes(value);
}

export function acceptFunctionFor(kind: InviteKind): "accept_invite" | "accept_workspace_invite" {
  return kind === "workspace" ? "accept_workspace_invite" : "accept_invite";
}
