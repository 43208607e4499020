// The project's chat room: the newest messages, own ones on the right with a delete button on
// hover, and a composer. Opening it marks the chat read.
import { useEffect, useRef, useState, type FormEvent } from "react";

import { Icon } from "@/components/icons/Icon";
import { Kbd } from "@/components/primitives/Kbd";
import { useThemePreference } from "@/lib/appearance/ThemePreference";
import { useAuth } from "@/lib/auth/AuthProvider";
import { sendableText, senderName, type ProjectMessage } from "../model/chatMessages";
import { useChatUnread } from "../data/useChatUnread";
import { useProjectMessages } from "../data/useProjectMessages";

export interface ProjectChatPanelProps {
  projectId: string | undefined;
  onSent?: (text: string) => void;
  onClose?: () => void;
}

function chatColours(warm: boolean) {
  return warm
    ? { accent: "var(--color-teal-9)", onAccent: "var(--color-text-on-solid-dark-bg)" }
    : { accent: "var(--color-amber-9)", onAccent: "var(--color-text-on-solid-light-bg)" };
}

function Bubble({
  message,
  own,
  colours,
  onDelete,
}: {
  message: ProjectMessage;
  own: boolean;
  colours: ReturnType<typeof chatColours>;
  onDelete: () => void;
}) {
  return (
    <li data-testid="chat-message" className={`group flex flex-col ${own ? "items-end" : "items-start"}`} style={{ gap: 2 }}>
      {own ? null : <span style={{ fontSize: 11, color: "var(--text-sec)" }}>{senderName(message)}</span>}
      <div className="flex items-center" style={{ gap: 4, flexDirection: own ? "row-reverse" : "row", maxWidth: "85%" }}>
        <span
          style={{
            padding: "6px 10px",
            borderRadius: 12,
            fontSize: 13,
            whiteSpace: "pre-wrap",
            overflowWrap: "anywhere",
            background: own ? colours.accent : "var(--bg-hover)",
            color: own ? colours.onAccent : "var(--text-pri)",
          }}
        >
          {message.body}
        </span>
        {own ? (
          <button
            type="button"
            aria-label="Delete message"
            onClick={onDelete}
            className="opacity-0 group-hover:opacity-100 focus:opacity-100"
            style={{ color: "var(--text-sec)" }}
          >
            <Icon name="trash-2" size="sm" />
          </button>
        ) : null}
      </div>
    </li>
  );
}

function ChatBody({ projectId, userId, onSent }: { projectId: string; userId: string; onSent?: (text: string) => void }) {
  const { messages, isLoading, sendMessage, deleteMessage } = useProjectMessages(projectId);
  const { markRead } = useChatUnread(projectId);
  const warm = useThemePreference().variant === "warm";
  const colours = chatColours(warm);
  const [text, setText] = useState("");
  const list = useRef<HTMLUListElement>(null);
  const input = useRef<HTMLInputElement>(null);

  useEffect(() => {
    void markRead().catch(() => undefined);
  }, [markRead]);
  useEffect(() => input.current?.focus(), []);
  useEffect(() => {
    const element = list.current;
    if (element) element.scrollTop = element.scrollHeight;
  }, [messages.length]);

  const submit = (event: FormEvent) => {
    event.preventDefault();
    const body = sendableText(text);
    if (!body) return;
    sendMessage(body);
    onSent?.(body);
    setText("");
  };

  return (
    <>
      <ul
        ref={list}
        aria-label="Messages"
        className="flex flex-col overflow-y-auto"
        style={{ maxHeight: 300, gap: 8, padding: "8px 12px" }}
      >
        {messages.length === 0 ? (
          <li style={{ fontSize: 13, color: "var(--text-sec)", textAlign: "center", padding: 12 }}>
            {isLoading ? "Loading…" : "No messages yet. Say hello."}
          </li>
        ) : (
          messages.map((message) => (
            <Bubble
              key={message.id}
              message={message}
              own={message.user_id === userId}
              colours={colours}
              onDelete={() => deleteMessage(message.id)}
            />
          ))
        )}
      </ul>
      <form onSubmit={submit} className="flex items-center" style={{ gap: 8, padding: "8px 12px" }}>
        <input
          ref={input}
          value={text}
          onChange={(event) => setText(event.target.value)}
          placeholder="Message your team…"
          aria-label="Message"
          className="min-w-0 flex-1 bg-transparent outline-none"
          style={{
            fontSize: 13,
            height: 28,
            padding: "0 8px",
            border: "1px solid var(--border-elevated)",
            borderRadius: "var(--radius-sm)",
          }}
        />
        <button
          type="submit"
          disabled={sendableText(text) === null}
          style={{
            fontSize: 13,
            height: 28,
            padding: "0 10px",
            borderRadius: "var(--radius-sm)",
            background: colours.accent,
            color: colours.onAccent,
            opacity: sendableText(text) === null ? 0.5 : 1,
          }}
        >
          Send
        </button>
      </form>
      <div style={{ padding: "6px 12px 10px", fontSize: 12, color: "var(--text-sec)" }}>View full conversation</div>
    </>
  );
}

export function ProjectChatPanel({ projectId, onSent, onClose }: ProjectChatPanelProps) {
  const userId = useAuth().user?.id;
  const warm = useThemePreference().variant === "warm";
  return (
    <section data-testid="project-chat" aria-label="Project chat" style={{ color: "var(--text-pri)" }}>
      <header className="flex items-center" style={{ gap: 8, padding: "8px 12px", borderBottom: "1px solid var(--border-elevated)" }}>
        <span style={{ color: chatColours(warm).accent }}>
          <Icon name="message-circle" />
        </span>
        <span className="flex-1" style={{ fontSize: 13, fontWeight: 600 }}>
          Project chat
        </span>
        <Kbd shortcut="⌥M" />
        {onClose ? (
          <button type="button" aria-label="Close chat" onClick={onClose} style={{ color: "var(--text-sec)" }}>
            <Icon name="x" size="sm" />
          </button>
        ) : null}
      </header>
      {userId && projectId ? (
        <ChatBody projectId={projectId} userId={userId} onSent={onSent} />
      ) : (
        <p style={{ fontSize: 13, color: "var(--text-sec)", padding: 12 }}>Sign in and pick a project to chat.</p>
      )}
    </section>
  );
}
