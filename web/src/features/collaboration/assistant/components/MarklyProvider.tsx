// The help assistant's state for the whole page: the conversations (kept in the browser and the
// backend), sending questions, the panel's visibility, and the bubble beside the sidebar with
// its thinking, answer-peek and help-offer states.
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { askDocsAssistant } from "../data/helpFunctions";
import { readBackendCopy, readBrowserCopy, writeBackendCopy, writeBrowserCopy } from "../data/assistantStateStore";
import {
  conversationsToSave,
  newId,
  storageKeyFor,
  type AssistantMessage,
  type AssistantView,
  type Conversation,
  type StoredAssistantState,
} from "../model/conversations";
import { answerPeekText } from "../model/miniMarkup";
import { THINKING_PHRASES, THINKING_STEP_MS } from "../model/thinkingPhrases";
import { useAssistantNudge, type HelpNudge, type NudgeOutcome } from "./useAssistantNudge";

export type BubblePresence = "idle" | "thinking" | "answered" | "nudge";

export const NOT_FOUND_ANSWER = "I could not find that in the Reelmark docs. Contact support and we can help.";
export const UNREACHABLE_ANSWER = "I could not reach the docs assistant right now. Contact support and we can help.";
const BACKEND_WRITE_DELAY_MS = 350;

export interface MarklyContextValue {
  conversations: Conversation[];
  activeConversationId: string | null;
  messages: AssistantMessage[];
  view: AssistantView;
  isBusy: boolean;
  error: string | null;
  thinkingIndex: number;
  thinkingPhrase: string;
  send: (question: string) => void;
  goHome: () => void;
  startNewConversation: () => void;
  restoreConversation: (conversation: Conversation) => void;
  panelOpen: boolean;
  openPanel: () => void;
  closePanel: () => void;
  notifyPanelVisibility: (visible: boolean) => void;
  presence: BubblePresence;
  bubbleHidden: boolean;
  dismissBubble: () => void;
  openFromBubble: () => void;
  answerPeek: string | null;
  nudge: HelpNudge | null;
  raiseNudge: (nudge: HelpNudge) => void;
  openFromNudge: () => void;
  dismissNudge: () => void;
  hideNudge: (reason: NudgeOutcome) => void;
  holdNudge: (held: boolean) => void;
  hasNudgeHost: boolean;
  registerNudgeHost: () => () => void;
}

const MarklyContext = createContext<MarklyContextValue | null>(null);

export function useMarkly(): MarklyContextValue {
  const context = useContext(MarklyContext);
  if (!context) throw new Error("useMarkly must be used within MarklyProvider");
  return context;
}

const messageOf = (error: unknown) => (error instanceof Error && error.message ? error.message : "The docs assistant failed.");

export function MarklyProvider({ children }: { children: ReactNode }) {
  const userId = useAuth().user?.id ?? null;
  const storageKey = storageKeyFor(userId);
  const [conversations, setConversations] = useState<Conversation[]>([]);
  const [activeId, setActiveId] = useState<string | null>(null);
  const [messages, setMessages] = useState<AssistantMessage[]>([]);
  const [view, setView] = useState<AssistantView>("home");
  const [isBusy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [thinkingIndex, setThinkingIndex] = useState(0);
  const [panelOpen, setPanelOpen] = useState(false);
  const [panelVisible, setPanelVisible] = useState(false);
  const [answerPeek, setAnswerPeek] = useState<string | null>(null);
  const [bubbleHidden, setBubbleHidden] = useState(false);
  const [loadedKey, setLoadedKey] = useState<string | null>(null);
  const backendRead = useRef(false);
  const lastSynced = useRef<string | null>(null);
  const busyRef = useRef(false);
  const visibleRef = useRef(false);
  const nudges = useAssistantNudge();

  const show = useCallback((state: StoredAssistantState) => {
    const active = state.conversations.find((c) => c.id === state.activeConversationId) ?? state.conversations[0] ?? null;
    setConversations(state.conversations);
    setActiveId(active?.id ?? null);
    setMessages(active?.messages ?? []);
    setView(state.lastView === "chat" && active && active.messages.length > 0 ? "chat" : "home");
  }, []);

  // Loading, whenever the user (and so the storage key) changes.
  useEffect(() => {
    let cancelled = false;
    backendRead.current = false;
    lastSynced.current = null;
    const browser = readBrowserCopy(userId, Date.now());
    show(browser);
    setError(null);
    setAnswerPeek(null);
    setBubbleHidden(false);
    setLoadedKey(storageKey);
    if (!userId) return;
    readBackendCopy(userId, Date.now())
      .then(async (backend) => {
        if (cancelled) return;
        backendRead.current = true;
        if (backend && backend.conversations.length > 0) {
          lastSynced.current = JSON.stringify(backend);
          show(backend);
        } else if (!backend && browser.conversations.length > 0) {
          await writeBackendCopy(userId, browser).catch((e: unknown) => console.warn("Failed to backfill docs assistant conversations", e));
          lastSynced.current = JSON.stringify(browser);
        }
      })
      .catch((e: unknown) => {
        if (cancelled) return;
        backendRead.current = true;
        console.warn("Failed to load docs assistant conversations", e);
      });
    return () => {
      cancelled = true;
    };
  }, [storageKey, userId, show]);

  // Saving: the browser copy at once, the backend copy 350 ms after the last change.
  const saved = useMemo<StoredAssistantState>(() => {
    const list = conversationsToSave(conversations, activeId ? { id: activeId, messages } : null, Date.now());
    return { activeConversationId: activeId, conversations: list, lastView: view };
  }, [conversations, activeId, messages, view]);
  useEffect(() => {
    if (loadedKey !== storageKey) return;
    writeBrowserCopy(userId, saved);
    if (!userId || !backendRead.current) return;
    const json = JSON.stringify(saved);
    if (json === lastSynced.current) return;
    const timer = window.setTimeout(() => {
      lastSynced.current = json;
      writeBackendCopy(userId, saved).catch((e: unknown) => console.warn("Failed to save docs assistant conversations", e));
    }, BACKEND_WRITE_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [saved, loadedKey, storageKey, userId]);

  useEffect(() => {
    if (!isBusy) return;
    const timer = window.setInterval(() => setThinkingIndex((i) => (i + 1) % THINKING_PHRASES.length), THINKING_STEP_MS);
    return () => window.clearInterval(timer);
  }, [isBusy]);

  const { endNudge } = nudges;
  const send = useCallback(
    (question: string) => {
      const text = question.trim();
      if (text === "" || busyRef.current) return;
      const now = Date.now();
      const continuing = view === "chat" && activeId !== null;
      const conversationId = continuing ? activeId : newId("conversation", now);
      const history = continuing ? messages : [];
      const asked: AssistantMessage = { id: newId("user", now), role: "user", content: text };
      const thread = [...history, asked];
      // Fold the conversation on screen into the list before another one becomes active.
      setConversations(saved.conversations);
      setActiveId(conversationId);
      setMessages(thread);
      setView("chat");
      setError(null);
      setAnswerPeek(null);
      setBubbleHidden(false);
      setThinkingIndex(Math.floor(Math.random() * THINKING_PHRASES.length));
      busyRef.current = true;
      setBusy(true);
      endNudge("superseded");
      askDocsAssistant({
        question: text,
        currentPath: window.location.pathname,
        conversationId,
        messages: history.map((m) => ({ role: m.role, content: m.content })),
      })
        .then((reply) => {
          const answer = reply.answer.trim();
          return {
            id: newId("assistant", Date.now()),
            role: "assistant" as const,
            content: answer || NOT_FOUND_ANSWER,
            shouldContactSupport: reply.shouldContactSupport,
            ...(answer ? { followUps: reply.followUps.filter((f) => f.trim() !== "") } : {}),
          };
        })
        .catch((e: unknown) => {
          setError(messageOf(e));
          return {
            id: newId("assistant", Date.now()),
            role: "assistant" as const,
            content: UNREACHABLE_ANSWER,
            shouldContactSupport: true,
          };
        })
        .then((reply: AssistantMessage) => {
          setMessages((current) => [...current, reply]);
          busyRef.current = false;
          setBusy(false);
          if (!visibleRef.current) {
            setAnswerPeek(answerPeekText(reply.content));
            endNudge("superseded");
          }
        });
    },
    [view, activeId, messages, saved.conversations, endNudge],
  );

  const goHome = useCallback(() => {
    if (busyRef.current) return;
    setView("home");
    setError(null);
  }, []);
  const startNewConversation = useCallback(() => {
    if (busyRef.current) return;
    setConversations(saved.conversations);
    setActiveId(null);
    setMessages([]);
    setView("home");
  }, [saved.conversations]);
  const restoreConversation = useCallback(
    (conversation: Conversation) => {
      if (busyRef.current) return;
      setConversations(saved.conversations);
      setActiveId(conversation.id);
      setMessages(conversation.messages);
      setView("chat");
    },
    [saved.conversations],
  );

  const notifyPanelVisibility = useCallback(
    (visible: boolean) => {
      visibleRef.current = visible;
      setPanelVisible(visible);
      if (visible) {
        setAnswerPeek(null);
        setBubbleHidden(false);
        endNudge("opened");
      }
    },
    [endNudge],
  );

  const presence: BubblePresence = panelVisible ? "idle" : isBusy ? "thinking" : answerPeek ? "answered" : nudges.nudge ? "nudge" : "idle";

  const value: MarklyContextValue = {
    conversations: saved.conversations,
    activeConversationId: activeId,
    messages,
    view,
    isBusy,
    error,
    thinkingIndex,
    thinkingPhrase: THINKING_PHRASES[thinkingIndex] ?? THINKING_PHRASES[0],
    send,
    goHome,
    startNewConversation,
    restoreConversation,
    panelOpen,
    openPanel: () => setPanelOpen(true),
    closePanel: () => setPanelOpen(false),
    notifyPanelVisibility,
    presence,
    bubbleHidden,
    dismissBubble: () => {
      setAnswerPeek(null);
      setBubbleHidden(true);
    },
    openFromBubble: () => {
      setAnswerPeek(null);
      setView("chat");
      setPanelOpen(true);
    },
    answerPeek,
    nudge: nudges.nudge,
    raiseNudge: nudges.raiseNudge,
    openFromNudge: () => {
      endNudge("opened");
      setPanelOpen(true);
    },
    dismissNudge: () => endNudge("dismissed"),
    hideNudge: endNudge,
    holdNudge: nudges.holdNudge,
    hasNudgeHost: nudges.hostCount > 0,
    registerNudgeHost: nudges.registerHost,
  };
  return <MarklyContext.Provider value={value}>{children}</MarklyContext.Provider>;
}
