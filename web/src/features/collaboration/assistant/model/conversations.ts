// Help conversations: their ids and titles, the stored state cleaned field by field on load, and
// the list as it is saved (the active conversation first, at most five).
export type Role = "user" | "assistant";

export interface AssistantMessage {
  id: string;
  role: Role;
  content: string;
  shouldContactSupport?: boolean;
  followUps?: string[];
}

export interface Conversation {
  id: string;
  title: string;
  messages: AssistantMessage[];
  updatedAt: number;
}

export type AssistantView = "home" | "chat";

export interface StoredAssistantState {
  activeConversationId: string | null;
  conversations: Conversation[];
  lastView: AssistantView;
}

export const MAX_CONVERSATIONS = 5;
const TITLE_LENGTH = 48;
export const NEW_CONVERSATION_TITLE = "New help conversation";
export const EMPTY_STATE: StoredAssistantState = { activeConversationId: null, conversations: [], lastView: "home" };

export const storageKeyFor = (userId: string | null | undefined) => `reelmark-docs-assistant:${userId ?? "anonymous"}`;

export function newId(prefix: "conversation" | "user" | "assistant", now: number, random: () => number = Math.random): string {
  let suffix = "";
  while (suffix.length < 6) suffix += Math.floor(random() * 36).toString(36);
  return `${prefix}-${now}-${suffix}`;
}

export function conversationTitle(messages: readonly AssistantMessage[]): string {
  const first = messages.find((m) => m.role === "user")?.content.trim();
  if (!first) return NEW_CONVERSATION_TITLE;
  return first.length > TITLE_LENGTH ? `${first.slice(0, TITLE_LENGTH)}...` : first;
}

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

function cleanMessage(value: unknown): AssistantMessage | null {
  if (!isRecord(value)) return null;
  const { id, role, content, shouldContactSupport, followUps } = value;
  if (typeof id !== "string" || (role !== "user" && role !== "assistant") || typeof content !== "string") return null;
  if (shouldContactSupport !== undefined && typeof shouldContactSupport !== "boolean") return null;
  if (followUps !== undefined && !(Array.isArray(followUps) && followUps.every((f) => typeof f === "string"))) return null;
  return {
    id,
    role,
    content,
    ...(shouldContactSupport === undefined ? {} : { shouldContactSupport }),
    ...(followUps === undefined ? {} : { followUps: followUps as string[] }),
  };
}

function cleanConversation(value: unknown, now: number): Conversation | null {
  if (!isRecord(value) || typeof value.id !== "string" || !Array.isArray(value.messages)) return null;
  const messages = value.messages.map(cleanMessage).filter((m): m is AssistantMessage => m !== null);
  if (messages.length === 0) return null;
  return {
    id: value.id,
    title: typeof value.title === "string" ? value.title : conversationTitle(messages),
    messages,
    updatedAt: typeof value.updatedAt === "number" ? value.updatedAt : now,
  };
}

/** Whatever was stored, as a valid state: bad messages and empty conversations dropped, five newest kept. */
export function normaliseStoredState(value: unknown, now: number): StoredAssistantState {
  if (!isRecord(value)) return EMPTY_STATE;
  const conversations = (Array.isArray(value.conversations) ? value.conversations : [])
    .map((c) => cleanConversation(c, now))
    .filter((c): c is Conversation => c !== null)
    .sort((a, b) => b.updatedAt - a.updatedAt)
    .slice(0, MAX_CONVERSATIONS);
  const active = conversations.find((c) => c.id === value.activeConversationId)?.id ?? conversations[0]?.id ?? null;
  return { activeConversationId: active, conversations, lastView: value.lastView === "chat" ? "chat" : "home" };
}

/** The list to store: the active conversation with messages first, retitled, touched only when its messages changed. */
export function conversationsToSave(
  conversations: readonly Conversation[],
  active: { id: string; messages: AssistantMessage[] } | null,
  now: number,
): Conversation[] {
  if (!active || active.messages.length === 0) return conversations.slice(0, MAX_CONVERSATIONS);
  const stored = conversations.find((c) => c.id === active.id);
  const unchanged = stored !== undefined && JSON.stringify(stored.messages) === JSON.stringify(active.messages);
  const current: Conversation = {
    id: active.id,
    title: conversationTitle(active.messages),
    messages: active.messages,
    updatedAt: unchanged ? stored.updatedAt : now,
  };
  return [current, ...conversations.filter((c) => c.id !== active.id)].slice(0, MAX_CONVERSATIONS);
}

/** The draft a support ticket starts with, from the last question asked before an answer. */
export function supportDraft(messages: readonly AssistantMessage[], answerIndex: number): string | undefined {
  const question = messages
    .slice(0, answerIndex)
    .reverse()
    .find((m) => m.role === "user");
  if (!question) return undefined;
  return `Question I asked the docs assistant:\n${question.content}\n\nWhat I still need help with:\n`;
}
