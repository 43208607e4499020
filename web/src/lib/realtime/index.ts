export { RealtimeManager, realtimeManager, type ChangeListener } from "./realtimeManager";
export { subscribeRealtimeRoom, roomRefcount, roomRefcounts } from "./realtimeRoom";
export { useRealtimeRoom } from "./useRealtimeRoom";
export { useListLiveSync, type LiveSyncTable, type ListLiveSyncOptions } from "./useListLiveSync";
export type { RowChange } from "./types";
