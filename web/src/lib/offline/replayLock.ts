// One replay of a user's offline queue at a time across all the browser's tabs, so a write is
// sent by one tab only. The browser releases the lock when the tab holding it closes, so a replay
// cut short never holds up the next one.
export type ReplayLock = <T>(userId: string, work: () => Promise<T>) => Promise<T>;

export const browserReplayLock: ReplayLock = (userId, work) => {
  const locks = typeof navigator === "undefined" ? undefined : navigator.locks;
  // A host without the API runs the page in one window, with no other tab to share the queue.
  return locks ? locks.request(`reelmark-offline-replay:${userId}`, work) : work();
};
