// Everything cached that embeds people's names or avatars, refreshed after the user changes theirs.
import type { QueryClient } from "@tanstack/react-query";

const IDENTITY_QUERY_NAMES = [
  "project-collaborators",
  "owner-profile",
  "owned-project-collaborators",
  "my_joined_projects",
  "workspace_roster",
  "mention-workspace-members",
  "mention-project-members",
  "actor-profiles",
  "project-messages",
  "script-comments",
  "share-creator-names",
  "chat-read-receipts",
  "my-pending-invites",
  "my-pending-workspace-invites",
] as const;

export function invalidateIdentityQueries(queryClient: QueryClient): Promise<void> {
  return Promise.all(IDENTITY_QUERY_NAMES.map((name) => queryClient.invalidateQueries({ queryKey: [name] }))).then(() => undefined);
}
