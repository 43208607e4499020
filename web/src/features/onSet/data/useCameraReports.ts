// A project's camera reports: the list (live, and kept for offline use), creating a report for a
// day, the day's current report, duplicating and deleting reports.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useMemo, useRef } from "react";
import { toast } from "sonner";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { isOnlineNow } from "@/lib/offline/connectivity";
import { enqueueOfflineWrite } from "@/lib/offline/offlineQueue";
import { useCacheQueryData, useOfflineFallback } from "@/lib/offline/useOfflineFallback";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import {
  byDateDescending,
  duplicateReportRow,
  latestDayReport,
  newReportRow,
  REPORT_COLUMNS,
  type CameraReport,
  type NewReportInput,
} from "../model/cameraReports";
import { cameraReportsKey } from "./cameraReportKeys";
import { readDayReportNumbers, readReport, readReports, throwOn } from "./cameraReportReads";
import { acknowledgeOffline, ANY_NETWORK, failureToast, requireValue, useSingleFlight } from "./cameraReportWrites";

export function useCameraReports(projectId: string | null | undefined) {
  const client = useQueryClient();
  const userId = useAuth().user?.id ?? null;
  const key = cameraReportsKey(projectId ?? "");
  const enabled = !!projectId && !!userId;
  const query = useQuery({ queryKey: key, enabled, queryFn: () => readReports(projectId as string), refetchOnMount: "always" });
  useCacheQueryData(key, query.data, enabled && query.isSuccess);
  const fallback = useOfflineFallback<CameraReport[]>(key, query.isError, "camera-reports");
  useRealtimeRoom("camera_reports", [key], enabled ? `project_id=eq.${projectId}` : null);
  const reports = useMemo(() => byDateDescending(query.data ?? fallback ?? []), [fallback, query.data]);
  const invalidate = () => client.invalidateQueries({ queryKey: key });
  const creating = useSingleFlight("Already creating report");
  const dayCalls = useRef(new Map<string, Promise<CameraReport>>());

  const insertReport = async (row: Record<string, unknown>) => {
    const { data, error } = await supabase.from("camera_reports").insert(row).select(REPORT_COLUMNS).single();
    throwOn(error);
    return data as CameraReport;
  };

  const createReport = useMutation({
    mutationFn: (input: NewReportInput) =>
      creating(async () => {
        const project = requireValue(projectId, "Missing context");
        const user = requireValue(userId, "Missing context");
        const dayReports = await readDayReportNumbers(project, input.shootDayId);
        return insertReport(newReportRow(project, user, input, dayReports, new Date()));
      }),
    onSuccess: () => void invalidate(),
    onError: failureToast("Failed to create camera report"),
  });

  /** The day's report with the highest number, made when the day has none; calls for one day share one answer. */
  const getOrCreateDayReport = (dayId: string): Promise<CameraReport> => {
    const running = dayCalls.current.get(dayId);
    if (running) return running;
    const call = (async () => {
      const existing = latestDayReport(reports, dayId);
      return existing ?? (await createReport.mutateAsync({ shootDayId: dayId }));
    })().finally(() => dayCalls.current.delete(dayId));
    dayCalls.current.set(dayId, call);
    return call;
  };

  const duplicateReport = useMutation({
    mutationFn: async ({ sourceReportId, targetShootDayId }: { sourceReportId: string; targetShootDayId: string }) => {
      const project = requireValue(projectId, "Missing context");
      const user = requireValue(userId, "Missing context");
      const { report } = await readReport(sourceReportId, project);
      const dayReports = await readDayReportNumbers(project, targetShootDayId);
      return insertReport(duplicateReportRow(report, targetShootDayId, user, dayReports, new Date()));
    },
    onSuccess: () => {
      void invalidate();
      toast.success("Report duplicated");
    },
    onError: failureToast("Failed to duplicate report"),
  });

  const deleteReport = useMutation({
    ...ANY_NETWORK,
    mutationFn: async ({ reportId }: { reportId: string }) => {
      if (!isOnlineNow()) {
        await enqueueOfflineWrite("deleteReport", { reportId });
        acknowledgeOffline();
        return;
      }
      const { error } = await supabase.from("camera_reports").delete().eq("id", reportId);
      throwOn(error);
    },
    onSuccess: () => {
      void invalidate();
      toast.success("Camera report deleted");
    },
    onError: failureToast("Failed to delete report"),
  });

  return {
    reports,
    isLoading: enabled && query.isPending && fallback === undefined,
    isError: query.isError && fallback === undefined,
    createReport,
    getOrCreateDayReport,
    duplicateReport,
    deleteReport,
  };
}
