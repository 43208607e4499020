// Lets the browser tests drive the real offline queue before any product page writes through it:
// replay types for dashboard folders and for project activity (a database function whose every
// call adds a row), and the queue's operations on the window, the availability queue's among them.
import { enqueueAvailability } from "./availability/availabilityQueue";
import type { QueuedAvailabilityWrite } from "./availability/availabilityStore";
import { enqueueOfflineWrite, enqueueShotUpdate, replayOfflineQueue } from "./offlineQueue";
import { registerReplayType } from "./writeEntries";

registerReplayType("e2eFolderInsert", (payload) => ({
  kind: "insert",
  table: "folders",
  row: payload.insertData as Record<string, unknown>,
}));

registerReplayType("e2eActivityLog", (payload) => ({
  kind: "rpc",
  fn: "log_project_activity",
  args: payload,
}));

Object.assign(window, {
  reelmarkOfflineQueue: {
    enqueueFolderInsert: async (row: { id: string; name: string | null }) => {
      await enqueueOfflineWrite("e2eFolderInsert", { insertData: row });
    },
    enqueueShotUpdate: (shotId: string, updates: Record<string, unknown>) => enqueueShotUpdate(shotId, updates),
    enqueueActivity: async (args: Record<string, unknown>) => {
      await enqueueOfflineWrite("e2eActivityLog", args);
    },
    replay: () => replayOfflineQueue(),
    enqueueAvailability: (record: Omit<QueuedAvailabilityWrite, "key" | "ts" | "retryCount">) => enqueueAvailability(record),
  },
});
