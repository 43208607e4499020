// Lets the browser tests drive the real offline queue before any product page writes through it:
// a replay type for dashboard folders, and the queue's operations on the window.
import { enqueueOfflineWrite, replayOfflineQueue } from "./offlineQueue";
import { registerReplayType } from "./writeEntries";

registerReplayType("e2eFolderInsert", (payload) => ({
  kind: "insert",
  table: "folders",
  row: payload.insertData as Record<string, unknown>,
}));

Object.assign(window, {
  reelmarkOfflineQueue: {
    enqueueFolderInsert: async (row: { id: string; name: string }) => {
      await enqueueOfflineWrite("e2eFolderInsert", { insertData: row });
    },
    replay: () => replayOfflineQueue(),
  },
});
