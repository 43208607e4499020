// The help offer the nudge watcher hands the assistant: shown one at a time, hidden by itself
// after 8 s unless held (hovered or focused), and ended exactly once with its outcome.
import { useCallback, useEffect, useRef, useState } from "react";

export type NudgeOutcome = "opened" | "dismissed" | "auto_hide" | "navigated" | "superseded";

export interface HelpNudge {
  id: string;
  surface: string;
  trigger: string;
  copy: string;
  onOutcome: (outcome: NudgeOutcome, visibleMs: number) => void;
}

const AUTO_HIDE_MS = 8000;

export function useAssistantNudge() {
  const [nudge, setNudge] = useState<HelpNudge | null>(null);
  const [hostCount, setHostCount] = useState(0);
  const current = useRef<{ nudge: HelpNudge; shownAt: number } | null>(null);
  const ended = useRef(new Set<string>());
  const timer = useRef<number | null>(null);

  const stopTimer = () => {
    if (timer.current !== null) window.clearTimeout(timer.current);
    timer.current = null;
  };

  const endNudge = useCallback((outcome: NudgeOutcome) => {
    const showing = current.current;
    if (!showing) return;
    stopTimer();
    current.current = null;
    setNudge(null);
    if (ended.current.has(showing.nudge.id)) return;
    ended.current.add(showing.nudge.id);
    showing.nudge.onOutcome(outcome, Date.now() - showing.shownAt);
  }, []);

  const startTimer = useCallback(() => {
    stopTimer();
    timer.current = window.setTimeout(() => endNudge("auto_hide"), AUTO_HIDE_MS);
  }, [endNudge]);

  const raiseNudge = useCallback(
    (next: HelpNudge) => {
      if (current.current) return;
      current.current = { nudge: next, shownAt: Date.now() };
      setNudge(next);
      startTimer();
    },
    [startTimer],
  );

  const holdNudge = useCallback(
    (held: boolean) => {
      if (!current.current) return;
      if (held) stopTimer();
      else startTimer();
    },
    [startTimer],
  );

  const registerHost = useCallback(() => {
    setHostCount((count) => count + 1);
    return () => setHostCount((count) => count - 1);
  }, []);

  useEffect(() => stopTimer, []);

  return { nudge, raiseNudge, endNudge, holdNudge, hostCount, registerHost };
}
