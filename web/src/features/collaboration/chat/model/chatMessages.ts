// Pure rules of the project chat: how a read page of messages is shown, the optimistic row of a
// message on its way, and when the composer may send.

export interface MessageProfile {
  display_name: string | null;
  avatar_url: string | null;
  username: string | null;
}

export interface ProjectMessage {
  id: string;
  project_id: string;
  user_id: string;
  body: string;
  created_at: string;
  profile: MessageProfile | null;
}

/** How many of the newest messages the panel reads. */
export const CHAT_PAGE_SIZE = 200;

/** Where an unread count starts for a member who never opened the chat. */
export const NEVER_READ = "1970-01-01T00:00:00Z";

/** The newest messages as read (newest first), presented oldest first. */
export function oldestFirst(newestFirst: readonly ProjectMessage[]): ProjectMessage[] {
  return [...newestFirst].reverse();
}

/** The row shown at once for a message still on its way to the backend. */
export function optimisticMessage(id: string, projectId: string, userId: string, body: string, now: Date): ProjectMessage {
  return {
    id,
    project_id: projectId,
    user_id: userId,
    body,
    created_at: now.toISOString(),
    profile: { display_name: null, avatar_url: null, username: null },
  };
}

/** The text the composer sends, or null when there is nothing to send. */
export function sendableText(text: string): string | null {
  const trimmed = text.trim();
  return trimmed === "" ? null : trimmed;
}

/** The name above another member's message. */
export function senderName(message: ProjectMessage): string {
  const name = message.profile?.display_name?.trim();
  return name ? name : "Teammate";
}
