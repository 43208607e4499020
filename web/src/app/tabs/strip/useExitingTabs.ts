// Tabs that just left their group stay drawn where they were for the length of their exit, from
// their last rendering, then go; a tab that comes back meanwhile is live again at once.
import { useEffect, useRef, useState, type ReactNode } from "react";

export const TAB_EXIT_MS = 200;

export interface ShownTab {
  key: string;
  node: ReactNode;
  exiting: boolean;
}

interface Exiting {
  node: ReactNode;
  index: number;
}

/** Current tabs in order, with the exiting ones back at the places they left. */
export function mergeExiting(current: readonly { key: string; node: ReactNode }[], exiting: ReadonlyMap<string, Exiting>): ShownTab[] {
  const shown: ShownTab[] = current.map((tab) => ({ ...tab, exiting: false }));
  const leaving = [...exiting.entries()].filter(([key]) => !current.some((tab) => tab.key === key)).sort((a, b) => a[1].index - b[1].index);
  for (const [key, { node, index }] of leaving) shown.splice(Math.min(index, shown.length), 0, { key, node, exiting: true });
  return shown;
}

export function useExitingTabs(current: readonly { key: string; node: ReactNode }[], animate: boolean): ShownTab[] {
  const [exiting, setExiting] = useState<ReadonlyMap<string, Exiting>>(new Map());
  const last = useRef(current);
  const timers = useRef(new Map<string, number>());

  useEffect(() => {
    const before = last.current;
    last.current = current;
    const left = before.map((tab, index) => ({ ...tab, index })).filter((tab) => !current.some((other) => other.key === tab.key));
    const returned = current.filter((tab) => timers.current.has(tab.key));
    for (const tab of returned) {
      window.clearTimeout(timers.current.get(tab.key));
      timers.current.delete(tab.key);
    }
    if (!animate || (left.length === 0 && returned.length === 0)) return;
    setExiting((old) => {
      const next = new Map(old);
      for (const tab of returned) next.delete(tab.key);
      for (const tab of left) next.set(tab.key, { node: tab.node, index: tab.index });
      return next;
    });
    for (const tab of left) {
      timers.current.set(
        tab.key,
        window.setTimeout(() => {
          timers.current.delete(tab.key);
          setExiting((old) => {
            const next = new Map(old);
            next.delete(tab.key);
            return next;
          });
        }, TAB_EXIT_MS),
      );
    }
  }, [current, animate]);

  useEffect(() => {
    const pending = timers.current;
    return () => {
      for (const timer of pending.values()) window.clearTimeout(timer);
    };
  }, []);

  return mergeExiting(current, exiting);
}
