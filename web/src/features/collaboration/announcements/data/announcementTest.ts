// The console's test send: one payload for the whole page, shown only to its administrator and
// never recorded.
import { useSyncExternalStore } from "react";

import type { DeliveryMode } from "../model/announcement";

export interface AnnouncementTestPayload {
  title: string;
  contentHtml: string;
  imageUrl: string | null;
  readMoreUrl: string | null;
  deliveryMode: DeliveryMode;
}

let current: AnnouncementTestPayload | null = null;
const listeners = new Set<() => void>();

function set(next: AnnouncementTestPayload | null): void {
  current = next;
  for (const listener of listeners) listener();
}

export const showAnnouncementTest = (payload: AnnouncementTestPayload) => set(payload);
export const clearAnnouncementTest = () => set(null);

export function useAnnouncementTest(): AnnouncementTestPayload | null {
  return useSyncExternalStore(
    (listener) => {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    () => current,
  );
}
