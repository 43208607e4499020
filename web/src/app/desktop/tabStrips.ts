// How many desktop tab strips are mounted. A strip draws its own caption buttons, so the fallback
// ones hide while one is up; an external store makes both change in the same frame.
import { useSyncExternalStore } from "react";

let mounted = 0;
const listeners = new Set<() => void>();

function notify(): void {
  for (const listener of listeners) listener();
}

export function registerTabStrip(): () => void {
  mounted += 1;
  notify();
  let registered = true;
  return () => {
    if (!registered) return;
    registered = false;
    mounted -= 1;
    notify();
  };
}

function subscribeToStrips(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function useTabStripMounted(): boolean {
  return useSyncExternalStore(
    subscribeToStrips,
    () => mounted > 0,
    () => false,
  );
}
