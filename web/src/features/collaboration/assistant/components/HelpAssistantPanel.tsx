// Markly's chat panel: suggested questions and recent conversations at home, the conversation in
// the chat view, and the question field. Focus stays inside while it is open and returns after.
import { useEffect, useRef, useState, type CSSProperties, type KeyboardEvent } from "react";

import { Button } from "@/components/primitives/Button/Button";
import { HELP_SITE_URL } from "@/lib/deployment/buildSettings";
import { openExternal } from "@/lib/desktop/externalLinks";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { starterQuestionsFor } from "../model/starterQuestions";
import { AssistantConversation } from "./AssistantConversation";
import { useMarkly } from "./MarklyProvider";

export const MISSING_AI_KEY_CODE = "docs_assistant_missing_ai_key";
const FOCUSABLE = "button:not([disabled]), [href], textarea:not([disabled]), input:not([disabled]), [tabindex]:not([tabindex='-1'])";

export interface HelpAssistantPanelProps {
  open: boolean;
  onClose: () => void;
  onContactSupport: (draft?: string) => void;
  sidebarCollapsed?: boolean;
}

export function HelpAssistantPanel({ open, onClose, onContactSupport, sidebarCollapsed = true }: HelpAssistantPanelProps) {
  const markly = useMarkly();
  const { notifyPanelVisibility } = markly;
  const isMobile = useIsMobile();
  const [draft, setDraft] = useState("");
  const panel = useRef<HTMLDivElement>(null);
  const field = useRef<HTMLTextAreaElement>(null);
  const body = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (!open) return;
    notifyPanelVisibility(true);
    const returnTo = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const timer = window.setTimeout(() => field.current?.focus(), 150);
    return () => {
      window.clearTimeout(timer);
      notifyPanelVisibility(false);
      returnTo?.focus();
    };
  }, [open, notifyPanelVisibility]);

  useEffect(() => {
    const scroller = body.current;
    if (!scroller) return;
    scroller.scrollTo({ top: markly.view === "home" ? 0 : scroller.scrollHeight, behavior: "smooth" });
  }, [markly.messages, markly.isBusy, markly.error, markly.view]);

  if (!open) return null;

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === "Escape") {
      event.stopPropagation();
      onClose();
      return;
    }
    if (event.key !== "Tab" || !panel.current) return;
    const focusable = Array.from(panel.current.querySelectorAll<HTMLElement>(FOCUSABLE));
    const first = focusable[0];
    const last = focusable.at(-1);
    if (!first || !last) return;
    if (event.shiftKey && document.activeElement === first) {
      event.preventDefault();
      last.focus();
    } else if (!event.shiftKey && document.activeElement === last) {
      event.preventDefault();
      first.focus();
    }
  };

  const send = () => {
    if (draft.trim() === "" || markly.isBusy) return;
    markly.send(draft);
    setDraft("");
  };
  const starters = starterQuestionsFor(window.location.pathname);
  const frame = isMobile
    ? { inset: 0, padding: "env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)" }
    : {
        left: sidebarCollapsed ? 64 : 264,
        bottom: 16,
        width: "min(400px, calc(100vw - 6rem))",
        height: "min(70vh, calc(100vh - 2rem))",
        borderRadius: "var(--radius-lg)",
      };

  return (
    <>
      <div aria-hidden="true" onClick={onClose} style={{ position: "fixed", inset: 0, zIndex: 70, background: "rgba(0,0,0,0.3)" }} />
      <div
        ref={panel}
        role="dialog"
        aria-modal="true"
        aria-label="Markly, the Reelmark assistant"
        onKeyDown={onKeyDown}
        style={{
          position: "fixed",
          zIndex: 71,
          display: "flex",
          flexDirection: "column",
          background: "var(--background)",
          border: "1px solid var(--border)",
          boxShadow: "var(--shadow-lg, 0 12px 32px rgba(0,0,0,0.3))",
          ...frame,
        }}
      >
        <header style={{ display: "flex", alignItems: "center", gap: 8, padding: 12, borderBottom: "1px solid var(--border)" }}>
          {markly.view === "chat" ? (
            <>
              <Button variant="ghost" size="sm" disabled={markly.isBusy} onClick={markly.goHome}>
                Back
              </Button>
              <div style={{ flex: 1, textAlign: "center" }}>
                <Button variant="ghost" size="sm" disabled={markly.isBusy} onClick={markly.startNewConversation}>
                  New Chat
                </Button>
              </div>
            </>
          ) : (
            <h2 style={{ flex: 1, fontWeight: 600 }} data-busy={markly.isBusy || undefined}>
              Markly Bot
            </h2>
          )}
          <Button variant="ghost" size="sm" onClick={() => openExternal(HELP_SITE_URL)}>
            Open help docs
          </Button>
          <Button variant="ghost" size="sm" aria-label="Close Markly" onClick={onClose}>
            ✕
          </Button>
        </header>
        <div ref={body} style={{ flex: 1, overflowY: "auto", padding: 16, display: "flex", flexDirection: "column", gap: 12 }}>
          <p style={{ fontWeight: 600 }}>Hi, I&apos;m Markly. How can I help?</p>
          {markly.view === "home" ? (
            <>
              <section
                aria-label={starters.id === "default" ? "Popular questions" : "Suggested for this page"}
                style={{ display: "flex", flexDirection: "column", gap: 6 }}
              >
                <h3 style={{ fontSize: 13, color: "var(--text-secondary)" }}>
                  {starters.id === "default" ? "Popular questions" : "Suggested for this page"}
                </h3>
                {starters.questions.map((question) => (
                  <Button key={question} variant="secondary" size="sm" disabled={markly.isBusy} onClick={() => markly.send(question)}>
                    {question}
                  </Button>
                ))}
              </section>
              {markly.conversations.length > 0 ? (
                <section aria-label="Recent conversations" style={{ display: "flex", flexDirection: "column", gap: 6 }}>
                  <h3 style={{ fontSize: 13, color: "var(--text-secondary)" }}>Recent conversations</h3>
                  {markly.conversations.map((conversation) => (
                    <button
                      key={conversation.id}
                      type="button"
                      aria-label={`Open conversation: ${conversation.title}`}
                      disabled={markly.isBusy}
                      onClick={() => markly.restoreConversation(conversation)}
                      style={{ display: "flex", justifyContent: "space-between", gap: 8, textAlign: "left" }}
                    >
                      <span>{conversation.title}</span>
                      <span style={{ fontSize: 12, color: "var(--text-secondary)" }}>
                        {new Date(conversation.updatedAt).toLocaleDateString(undefined, { month: "short", day: "numeric" })}
                      </span>
                    </button>
                  ))}
                </section>
              ) : null}
            </>
          ) : (
            <AssistantConversation
              messages={markly.messages}
              isBusy={markly.isBusy}
              onSend={markly.send}
              onContactSupport={onContactSupport}
            />
          )}
          {markly.isBusy ? (
            <p role="status" aria-label="Markly is thinking">
              <span aria-hidden="true">··· </span>
              {markly.thinkingPhrase}...
            </p>
          ) : null}
          {markly.error ? (
            <p role="alert" style={{ color: "var(--destructive)" }}>
              {markly.error === MISSING_AI_KEY_CODE
                ? "The AI key is not configured for the docs assistant yet."
                : "The assistant is unavailable right now. Try again in a moment or contact support."}
            </p>
          ) : null}
        </div>
        <form
          style={{ display: "flex", gap: 8, padding: 12, borderTop: "1px solid var(--border)" }}
          onSubmit={(event) => {
            event.preventDefault();
            send();
          }}
        >
          <textarea
            ref={field}
            rows={1}
            aria-label="Ask Markly a question"
            placeholder="Ask Markly about Reelmark"
            value={draft}
            onChange={(event) => setDraft(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === "Enter" && !event.shiftKey) {
                event.preventDefault();
                send();
              }
            }}
            style={{ flex: 1, resize: "none", maxHeight: 79, overflowY: "auto", fieldSizing: "content" } as CSSProperties}
          />
          <Button type="submit" aria-label="Send question" disabled={draft.trim() === ""} loading={markly.isBusy}>
            Send
          </Button>
        </form>
      </div>
    </>
  );
}
