// The chat button of the top bar's island, with the number of unread messages of the project.
import { Icon } from "@/components/icons/Icon";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { useChatUnread } from "../data/useChatUnread";

export function ChatIslandButton({ projectId, onOpen }: { projectId: string; onOpen: () => void }) {
  const { unreadCount } = useChatUnread(projectId);
  const label = unreadCount > 0 ? `Open chat, ${unreadCount} unread` : "Open chat";
  return (
    <LabeledTooltip label="Project chat">
      <button
        type="button"
        data-testid="chat-island-button"
        aria-label={label}
        onClick={onOpen}
        className="relative inline-flex shrink-0 items-center justify-center text-[var(--text-sec)] hover:text-[var(--text-pri)]"
        style={{ width: 32, height: 32 }}
      >
        <Icon name="message-circle" />
        {unreadCount > 0 ? (
          <span
            data-testid="chat-unread-count"
            className="absolute inline-flex items-center justify-center"
            style={{
              top: 2,
              right: 0,
              minWidth: 16,
              height: 16,
              padding: "0 4px",
              borderRadius: 999,
              fontSize: 10,
              fontWeight: 600,
              background: "var(--accent)",
              color: "var(--color-text-on-solid-dark-bg)",
            }}
          >
            {unreadCount > 99 ? "99+" : unreadCount}
          </span>
        ) : null}
      </button>
    </LabeledTooltip>
  );
}
