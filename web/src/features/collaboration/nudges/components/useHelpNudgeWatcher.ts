// Watches for a signed-in user who seems stuck and, when the gate allows, hands the assistant's
// bubble a help offer for the page. Listeners are passive and capture-phase; the evidence is
// evaluated once a second.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useRef } from "react";
import { useLocation } from "react-router-dom";

import { trackEvent } from "@/lib/analytics/analytics";
import { useMarkly } from "@/features/collaboration/assistant/components/MarklyProvider";
import { useHelpNudgeState } from "../data/useHelpNudgeState";
import { isDeadClickTarget } from "../model/deadClick";
import { nudgeGateOpen } from "../model/nudgeGate";
import { isFormControl, isTextEntry, openPanelKeys, panelActedIn } from "../model/panelKeys";
import { StruggleDetector } from "../model/struggleDetector";
import { helpNudgeCopy, helpNudgeSurface } from "../model/surfaces";

const EVALUATE_EVERY_MS = 1000;
const DRAG_THRESHOLD_PX = 8;
const sessionKey = (userId: string) => `reelmark-help-nudge-session:${userId}`;

function readSessionCount(userId: string): number {
  try {
    const raw = sessionStorage.getItem(sessionKey(userId));
    const count = raw === null ? 0 : Number.parseInt(raw, 10);
    return Number.isFinite(count) && count >= 0 ? count : 1;
  } catch {
    return 1;
  }
}

const isTypingKey = (event: KeyboardEvent) =>
  !event.metaKey && !event.ctrlKey && !event.altKey && (event.key.length === 1 || ["Backspace", "Delete", "Enter"].includes(event.key));

export function useHelpNudgeWatcher(userId: string): void {
  const { pathname } = useLocation();
  const queryClient = useQueryClient();
  const markly = useMarkly();
  const record = useHelpNudgeState();
  const detector = useRef(new StruggleDetector());
  const live = useRef({ markly, record });
  live.current = { markly, record };
  const input = useRef({ lastTypingAt: null as number | null, dragging: false, pressedAt: null as { x: number; y: number } | null });
  const panels = useRef(new Set<string>());
  const firstRoute = useRef(true);

  const rereadPanels = useCallback(() => {
    const now = Date.now();
    const current = openPanelKeys(document);
    for (const key of current) if (!panels.current.has(key)) detector.current.notePanelOpened(key, now);
    for (const key of panels.current) if (!current.has(key)) detector.current.notePanelClosed(key, now);
    panels.current = current;
  }, []);

  useEffect(() => {
    const now = Date.now();
    if (!firstRoute.current) detector.current.noteRouteChange(now);
    firstRoute.current = false;
    const changed = detector.current.path !== pathname;
    detector.current.setLocation(pathname, helpNudgeSurface(pathname), now);
    rereadPanels();
    if (changed && live.current.markly.nudge) live.current.markly.hideNudge("navigated");
  }, [pathname, rereadPanels]);

  useEffect(
    () =>
      queryClient.getMutationCache().subscribe((event) => {
        if (event.type === "updated" && event.action.type === "success") detector.current.noteMutationSuccess(Date.now());
      }),
    [queryClient],
  );

  useEffect(() => {
    const options = { capture: true, passive: true } as const;
    const onClick = (event: MouseEvent) => {
      if (!event.isTrusted) return;
      const panel = panelActedIn(event.target);
      if (panel && isFormControl(event.target)) detector.current.notePanelInteraction(panel);
      if (isDeadClickTarget(event.target)) detector.current.noteDeadClickCandidate(event.clientX, event.clientY, Date.now());
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.isTrusted && isTypingKey(event)) input.current.lastTypingAt = Date.now();
    };
    const onPointerDown = (event: PointerEvent) => {
      if (event.isTrusted) input.current.pressedAt = { x: event.clientX, y: event.clientY };
    };
    const onPointerMove = (event: PointerEvent) => {
      const start = input.current.pressedAt;
      if (!start || input.current.dragging) return;
      if (Math.abs(event.clientX - start.x) > DRAG_THRESHOLD_PX || Math.abs(event.clientY - start.y) > DRAG_THRESHOLD_PX)
        input.current.dragging = true;
    };
    const endDrag = () => {
      input.current.pressedAt = null;
      if (!input.current.dragging) return;
      input.current.dragging = false;
      detector.current.noteDragEnded(Date.now());
    };
    const startNativeDrag = () => {
      input.current.dragging = true;
    };
    const onEdit = (event: Event) => {
      const panel = panelActedIn(event.target);
      if (event.isTrusted && panel) detector.current.notePanelInteraction(panel);
    };
    const listeners: [string, EventListener][] = [
      ["click", onClick as EventListener],
      ["keydown", onKey as EventListener],
      ["pointerdown", onPointerDown as EventListener],
      ["pointermove", onPointerMove as EventListener],
      ["pointerup", endDrag],
      ["pointercancel", endDrag],
      ["dragstart", startNativeDrag],
      ["dragend", endDrag],
      ["drop", endDrag],
      ["change", onEdit],
      ["input", onEdit],
    ];
    for (const [name, listener] of listeners) document.addEventListener(name, listener, options);
    const observer = new MutationObserver(rereadPanels);
    observer.observe(document.body, { childList: true });

    const timer = window.setInterval(() => {
      const now = Date.now();
      rereadPanels();
      const found = detector.current.evaluate(now);
      const { markly: assistant, record: nudgeRecord } = live.current;
      const surface = detector.current.surface;
      const sessionShown = readSessionCount(userId);
      const open = nudgeGateOpen({
        now,
        nudgeShowing: assistant.nudge !== null,
        hasHost: assistant.hasNudgeHost,
        surface,
        enteredAt: detector.current.enteredAt,
        record: nudgeRecord.isLoaded ? nudgeRecord.state : null,
        sessionShown,
        textEntryFocused: isTextEntry(document.activeElement),
        lastTypingAt: input.current.lastTypingAt,
        dragging: input.current.dragging,
        lastDragEndAt: detector.current.lastDragEndAt,
        lastSuccessAt: detector.current.lastSuccessAt,
        assistantBusyOrOpen: assistant.isBusy || assistant.answerPeek !== null || assistant.panelOpen,
      });
      if (!found || !open || surface === null) return;
      detector.current.clearEvidence();
      try {
        sessionStorage.setItem(sessionKey(userId), String(sessionShown + 1));
      } catch {
        // The count cannot be kept, so the next read counts this session as served.
      }
      const shownAt = new Date(now).toISOString();
      void nudgeRecord.recordShown(shownAt);
      trackEvent("help_nudge_shown", {
        trigger: found,
        surface,
        session_shown: sessionShown + 1,
        lifetime_shown: nudgeRecord.state.lifetime_shown + 1,
      });
      assistant.raiseNudge({
        id: [surface, found, shownAt].join("-"),
        surface,
        trigger: found,
        copy: helpNudgeCopy(surface),
        onOutcome: (outcome, visibleMs) => {
          if (outcome === "opened") {
            trackEvent("help_nudge_opened", { trigger: found, surface, visible_ms: visibleMs });
            return;
          }
          if (outcome === "dismissed") void live.current.record.recordDismissal(surface);
          trackEvent("help_nudge_dismissed", { trigger: found, surface, reason: outcome, visible_ms: visibleMs });
        },
      });
    }, EVALUATE_EVERY_MS);

    return () => {
      for (const [name, listener] of listeners) document.removeEventListener(name, listener, options);
      observer.disconnect();
      window.clearInterval(timer);
    };
  }, [userId, rereadPanels]);
}
