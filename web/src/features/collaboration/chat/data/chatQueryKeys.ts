// The cached reads of a project's chat.
export const projectMessagesKey = (projectId: string | undefined) => ["project-messages", projectId] as const;
export const chatUnreadKey = (projectId: string | undefined) => ["chat-unread", projectId] as const;
