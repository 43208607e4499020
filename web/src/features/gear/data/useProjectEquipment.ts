// A project's gear: listing (kept for offline reading), adding, editing and removing items.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { refusePreviewWrite, useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { PreviewRefusal, refuseInSandbox } from "@/features/shotlist/data/writeGuard";
import { AnalyticsEvent } from "@/lib/analytics/analyticsEvents";
import { trackEvent } from "@/lib/analytics/analytics";
import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";
import { useCacheQueryData, useOfflineFallback } from "@/lib/offline/useOfflineFallback";
import { gearSummaryKey, projectEquipmentKey, type EquipmentItem } from "../model/equipment";
import { withEquipmentRow, withoutEquipmentRows } from "../model/equipmentRows";
import {
  deleteEquipmentRows,
  fetchProjectEquipment,
  insertEquipment,
  updateEquipmentRow,
  type EquipmentChanges,
  type NewEquipment,
} from "./equipmentApi";

export type { NewEquipment } from "./equipmentApi";
export type EquipmentUpdate = { id: string } & EquipmentChanges;
export const equipmentUpdateKey = (projectId: string) => ["project-equipment", projectId, "update"] as const;

const FRESH_MS = 5 * 60_000;
// One empty list for every render without rows, so what is built from the list stays put.
const NO_EQUIPMENT: EquipmentItem[] = [];
const KEEP_MS = 30 * 60_000;

export function removedText(count: number): string {
  return `${count} item${count === 1 ? "" : "s"} removed`;
}

export function useProjectEquipment(projectId: string | undefined) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const project = projectId ?? "";
  const key = projectEquipmentKey(project);
  const enabled = Boolean(projectId) && !isSandbox;

  const query = useQuery({
    queryKey: key,
    enabled,
    staleTime: FRESH_MS,
    gcTime: KEEP_MS,
    refetchOnMount: "always",
    queryFn: () => fetchProjectEquipment(project),
  });
  useCacheQueryData(key, query.data, enabled && query.isSuccess);
  const fallback = useOfflineFallback<EquipmentItem[]>(key, query.isError, "project-equipment");

  // A write changes one row: the cached list takes it from the write itself instead of reading
  // every item again; only the summary over all items is read again.
  const setRows = (change: (rows: EquipmentItem[]) => EquipmentItem[]) =>
    client.setQueryData<EquipmentItem[]>(key, (rows) => (rows ? change(rows) : rows));
  const refreshSummary = () => void client.invalidateQueries({ queryKey: gearSummaryKey(project) });
  const reportError = (error: Error) => {
    if (!(error instanceof PreviewRefusal)) toast.error(writeErrorCopy(error));
  };

  const addEquipment = useMutation({
    mutationFn: async (input: NewEquipment): Promise<EquipmentItem | null> => {
      if (isSandbox) {
        refusePreviewWrite("Adding equipment");
        return null;
      }
      return insertEquipment(project, input);
    },
    onSuccess: (row) => {
      if (!row) return;
      setRows((rows) => withEquipmentRow(rows, row));
      refreshSummary();
      trackEvent(AnalyticsEvent.ADD_GEAR, { project_id: project });
      toast.success("Equipment added");
    },
    onError: reportError,
  });

  // Shown at once, put back if the backend refuses.
  const updateEquipment = useMutation({
    mutationKey: equipmentUpdateKey(project),
    mutationFn: async ({ id, ...changes }: EquipmentUpdate) => {
      refuseInSandbox(isSandbox, "Editing equipment");
      await updateEquipmentRow(id, changes);
    },
    onMutate: async ({ id, ...changes }) => {
      if (isSandbox) return undefined;
      await client.cancelQueries({ queryKey: key });
      const before = client.getQueryData<EquipmentItem[]>(key)?.find((row) => row.id === id);
      setRows((rows) => rows.map((row) => (row.id === id ? { ...row, ...changes } : row)));
      return before;
    },
    onSuccess: refreshSummary,
    // Only this write is taken back: other rows' changes, and later changes to this row's
    // fields, stay as they are.
    onError: (error, { id, ...changes }, before) => {
      if (before) setRows((rows) => rows.map((row) => (row.id === id ? withoutChanges(row, changes, before) : row)));
      reportError(error);
    },
  });

  const deleteEquipment = useMutation({
    mutationFn: async (id: string) => {
      refuseInSandbox(isSandbox, "Removing equipment");
      await deleteEquipmentRows([id]);
    },
    onSuccess: (_data, id) => {
      setRows((rows) => withoutEquipmentRows(rows, [id]));
      refreshSummary();
      toast.success("Equipment removed");
    },
    onError: reportError,
  });

  // Gone from the list at once, put back if the backend refuses.
  const bulkDeleteEquipment = useMutation({
    mutationFn: async (ids: string[]): Promise<string[]> => {
      if (isSandbox) {
        refusePreviewWrite("Removing equipment");
        return [];
      }
      if (ids.length > 0) await deleteEquipmentRows(ids);
      return ids;
    },
    onMutate: async (ids) => {
      if (isSandbox || ids.length === 0) return undefined;
      await client.cancelQueries({ queryKey: key });
      const removed = client.getQueryData<EquipmentItem[]>(key)?.filter((row) => ids.includes(row.id)) ?? [];
      setRows((rows) => withoutEquipmentRows(rows, ids));
      return removed;
    },
    onSuccess: (ids) => {
      if (ids.length === 0) return;
      refreshSummary();
      toast.success(removedText(ids.length));
    },
    // The removed rows go back to their places; what changed meanwhile on other rows stays.
    onError: (error, _ids, removed) => {
      if (removed) setRows((rows) => removed.reduce(withEquipmentRow, rows));
      reportError(error);
    },
  });

  return {
    equipment: query.data ?? fallback ?? NO_EQUIPMENT,
    isLoading: enabled && query.isLoading,
    addEquipment,
    updateEquipment,
    deleteEquipment,
    bulkDeleteEquipment,
  };
}

function withoutChanges(row: EquipmentItem, changes: EquipmentChanges, before: EquipmentItem): EquipmentItem {
  const next = { ...row };
  for (const [field, value] of Object.entries(changes) as [keyof EquipmentChanges, unknown][]) {
    if (next[field] === value) Object.assign(next, { [field]: before[field] });
  }
  return next;
}
