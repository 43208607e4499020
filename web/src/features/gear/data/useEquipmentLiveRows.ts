// Keeps the gear list live: each changed row from the project's room goes into the cached list
// as it comes, so another user's edit never reads every item again; the summary over all items is
// read again once per burst.
import { useEffect } from "react";
import { useQueryClient } from "@tanstack/react-query";

import { invalidateKeys } from "@/lib/realtime/invalidate";
import { subscribeRealtimeRoom } from "@/lib/realtime/realtimeRoom";
import type { RowChange } from "@/lib/realtime/types";
import { ROOM_REFETCH_DELAY_MS } from "@/lib/realtime/useRealtimeRoom";
import { flattenCustomFields, type EquipmentRow } from "../model/customValues";
import { gearSummaryKey, projectEquipmentKey, type EquipmentItem } from "../model/equipment";
import { withEquipmentRow, withoutEquipmentRows } from "../model/equipmentRows";
import { equipmentUpdateKey, type EquipmentUpdate } from "./useProjectEquipment";

const TABLE = "project_equipment";

/** The list after one live change; null when the change names no row. */
export function applyEquipmentChange(rows: readonly EquipmentItem[], change: RowChange): EquipmentItem[] | null {
  if (change.eventType === "DELETE") {
    const id = change.old.id;
    return typeof id === "string" ? withoutEquipmentRows(rows, [id]) : null;
  }
  const row = change.new as Partial<EquipmentRow>;
  return typeof row.id === "string" ? withEquipmentRow(rows, flattenCustomFields(row as EquipmentRow)) : null;
}

export function useEquipmentLiveRows(projectId: string): void {
  const client = useQueryClient();
  useEffect(() => {
    if (!projectId) return undefined;
    const filter = `project_id=eq.${projectId}`;
    const listKey = projectEquipmentKey(projectId);
    // A row this page is still writing shows the user's latest change; the echo of an earlier
    // write must not put an older value back on screen.
    const writing = () =>
      new Set(
        client
          .getMutationCache()
          .findAll({ mutationKey: equipmentUpdateKey(projectId), status: "pending" })
          .map((mutation) => (mutation.state.variables as EquipmentUpdate | undefined)?.id),
      );
    let timer: ReturnType<typeof setTimeout> | undefined;
    const unsubscribe = subscribeRealtimeRoom(`${TABLE}::${filter}`, TABLE, filter, (change) => {
      const id = (change.eventType === "DELETE" ? change.old : change.new).id;
      if (change.eventType !== "UPDATE" || !writing().has(id as string)) {
        const rows = client.getQueryData<EquipmentItem[]>(listKey);
        const next = rows ? applyEquipmentChange(rows, change) : null;
        if (next) client.setQueryData(listKey, next);
        else invalidateKeys(client, [listKey]);
      }
      clearTimeout(timer);
      timer = setTimeout(() => invalidateKeys(client, [gearSummaryKey(projectId)]), ROOM_REFETCH_DELAY_MS);
    });
    return () => {
      clearTimeout(timer);
      unsubscribe();
    };
  }, [client, projectId]);
}
