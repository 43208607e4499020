// The chat view's messages: the user's on the right, Markly's on the left from its markup, with
// the support offer and follow-up questions under an answer.
import { Button } from "@/components/primitives/Button/Button";
import { supportDraft, type AssistantMessage } from "../model/conversations";
import { AssistantMarkup } from "./AssistantMarkup";

export interface AssistantConversationProps {
  messages: AssistantMessage[];
  isBusy: boolean;
  onSend: (question: string) => void;
  onContactSupport: (draft?: string) => void;
}

export function AssistantConversation({ messages, isBusy, onSend, onContactSupport }: AssistantConversationProps) {
  return (
    <ol aria-label="Conversation" style={{ display: "flex", flexDirection: "column", gap: 12 }}>
      {messages.map((message, index) =>
        message.role === "user" ? (
          <li
            key={message.id}
            data-role="user"
            style={{
              alignSelf: "flex-end",
              maxWidth: "85%",
              padding: "8px 12px",
              borderRadius: 12,
              background: "var(--accent)",
              color: "var(--accent-foreground, white)",
            }}
          >
            {message.content}
          </li>
        ) : (
          <li
            key={message.id}
            data-role="assistant"
            style={{ alignSelf: "flex-start", maxWidth: "92%", display: "flex", flexDirection: "column", gap: 8 }}
          >
            <AssistantMarkup text={message.content} />
            {message.shouldContactSupport ? (
              <div>
                <Button variant="secondary" size="sm" onClick={() => onContactSupport(supportDraft(messages, index))}>
                  Contact support
                </Button>
              </div>
            ) : null}
            {message.followUps && message.followUps.length > 0 ? (
              <div style={{ display: "flex", flexWrap: "wrap", gap: 6 }}>
                {message.followUps.map((followUp) => (
                  <Button key={followUp} variant="secondary" size="sm" disabled={isBusy} onClick={() => onSend(followUp)}>
                    {followUp}
                  </Button>
                ))}
              </div>
            ) : null}
          </li>
        ),
      )}
    </ol>
  );
}
