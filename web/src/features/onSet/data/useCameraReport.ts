// One camera report with its shot entries and takes, and every change to them. While the browser
// reports no network a change waits in the offline queue and shows at once in the cached report;
// a take added offline shows with the number it will most likely get until the queue replays.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";
import { isOnlineNow } from "@/lib/offline/connectivity";
import { enqueueOfflineWrite } from "@/lib/offline/offlineQueue";
import { cachedDataOr } from "@/lib/offline/queryCache";
import { useCacheQueryData, useOfflineFallback } from "@/lib/offline/useOfflineFallback";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import {
  newEntryRow,
  PROVISIONAL_TAKE_PREFIX,
  REPORT_COLUMNS,
  REPORT_PROTECTED,
  SHOT_PROTECTED,
  TAKE_PROTECTED,
  without,
  type CameraReport,
  type CameraReportShot,
  type CameraReportShotRow,
  type CameraReportTake,
  type CameraReportWithShots,
  type IssueFlag,
  type NewEntryInput,
} from "../model/cameraReports";
import { cameraReportKey, cameraReportsKey } from "./cameraReportKeys";
import { readReport, ReportNotFound, throwOn } from "./cameraReportReads";
import { acknowledgeOffline, ANY_NETWORK, failureToast, requireValue, useSingleFlight } from "./cameraReportWrites";

export interface NewTakeInput {
  reportShotId: string;
  clipNumber?: string | null;
  isGood?: boolean;
  isPreferred?: boolean;
  notes?: string | null;
  issueFlags?: IssueFlag[];
  lens?: string | null;
  aperture?: string | null;
  shutterAngle?: string | null;
  frameRate?: string | null;
  iso?: string | null;
}

type Change = (report: CameraReportWithShots) => CameraReportWithShots;

const emptyToNull = (value: string | null | undefined) => (value === undefined || value === null || value === "" ? null : value);

const mapShots = (report: CameraReportWithShots, change: (shot: CameraReportShot) => CameraReportShot): CameraReportWithShots => ({
  ...report,
  shots: report.shots.map(change),
});

export function useCameraReport(reportId: string | null | undefined, projectId: string | null | undefined) {
  const client = useQueryClient();
  const key = cameraReportKey(reportId ?? "", projectId ?? "");
  const listKey = cameraReportsKey(projectId ?? "");
  const enabled = !!reportId && !!projectId;
  const query = useQuery({
    queryKey: key,
    enabled,
    queryFn: () => readReport(reportId as string, projectId as string),
    refetchOnMount: "always",
    retry: (failures, error) => !(error instanceof ReportNotFound) && failures < 2,
  });
  useCacheQueryData(key, query.data, enabled && query.isSuccess);
  const fallback = useOfflineFallback<CameraReportWithShots>(key, query.isError, "camera-report");
  const filter = enabled ? `project_id=eq.${projectId}` : null;
  useRealtimeRoom("camera_reports", [key, listKey], filter);
  useRealtimeRoom("camera_report_shots", [key, listKey], filter);
  useRealtimeRoom("camera_report_takes", [key, listKey], filter);
  const data = query.data ?? fallback;
  const invalidateReport = () => client.invalidateQueries({ queryKey: key });
  const invalidateBoth = () => Promise.all([invalidateReport(), client.invalidateQueries({ queryKey: listKey })]);
  const addingShot = useSingleFlight("Already adding shot");
  const addingTake = useSingleFlight("Already adding take");

  // Shows an offline change in the cached report at once.
  async function changeCached(change: Change): Promise<CameraReportWithShots | undefined> {
    await client.cancelQueries({ queryKey: key });
    const base = await cachedDataOr<CameraReportWithShots | null>(client.getQueryData<CameraReportWithShots>(key), key, null);
    if (!base) return undefined;
    const next = change(base);
    client.setQueryData(key, next);
    return next;
  }

  const updateReport = useMutation({
    ...ANY_NETWORK,
    mutationFn: async ({ reportId: id, updates }: { reportId: string; updates: Partial<CameraReport> }): Promise<Partial<CameraReport>> => {
      const values = without(updates, REPORT_PROTECTED);
      if (!isOnlineNow()) {
        await enqueueOfflineWrite("updateReport", { reportId: id, updates: values });
        await changeCached((current) => ({ ...current, report: { ...current.report, ...values } }));
        acknowledgeOffline();
        return { id, ...values };
      }
      const { data: row, error } = await supabase.from("camera_reports").update(values).eq("id", id).select(REPORT_COLUMNS).single();
      throwOn(error);
      return row as CameraReport;
    },
    onSuccess: () => void invalidateBoth(),
    onError: failureToast("Failed to update report"),
  });

  const addShot = useMutation({
    ...ANY_NETWORK,
    mutationFn: (input: NewEntryInput) =>
      addingShot(async (): Promise<CameraReportShotRow> => {
        const project = requireValue(projectId, "Missing project ID");
        const report = requireValue(reportId, "Missing project ID");
        const existing =
          (await cachedDataOr<CameraReportWithShots | null>(client.getQueryData<CameraReportWithShots>(key), key, null))?.shots ?? [];
        const row = newEntryRow(globalThis.crypto.randomUUID(), project, report, input, existing);
        if (!isOnlineNow()) {
          await enqueueOfflineWrite("addShot", { insertData: row });
          const cached = { ...row, created_at: new Date().toISOString() };
          await changeCached((current) => ({ ...current, shots: [...current.shots, { ...cached, takes: [] }] }));
          acknowledgeOffline();
          return cached;
        }
        const { data: inserted, error } = await supabase.from("camera_report_shots").insert(row).select("*").single();
        throwOn(error);
        return inserted as CameraReportShotRow;
      }),
    onSuccess: () => void invalidateReport(),
    onError: failureToast("Failed to add shot entry"),
  });

  const updateShot = useMutation({
    ...ANY_NETWORK,
    mutationFn: async ({ shotEntryId, updates }: { shotEntryId: string; updates: Partial<CameraReportShot> }) => {
      const values = without(updates, SHOT_PROTECTED);
      if (!isOnlineNow()) {
        await enqueueOfflineWrite("updateShot", { shotEntryId, updates: values });
        await changeCached((current) => mapShots(current, (shot) => (shot.id === shotEntryId ? { ...shot, ...values } : shot)));
        acknowledgeOffline();
        return;
      }
      const { error } = await supabase.from("camera_report_shots").update(values).eq("id", shotEntryId).select("id").single();
      throwOn(error);
    },
    onSuccess: () => void invalidateReport(),
    onError: failureToast("Failed to update shot entry"),
  });

  const addTake = useMutation({
    ...ANY_NETWORK,
    mutationFn: (input: NewTakeInput) =>
      addingTake(async () => {
        const project = requireValue(projectId, "Missing project ID");
        const args = {
          p_camera_report_shot_id: input.reportShotId,
          p_project_id: project,
          p_clip_number: emptyToNull(input.clipNumber),
          p_is_good: input.isGood ?? false,
          p_is_preferred: input.isPreferred ?? false,
          p_notes: emptyToNull(input.notes),
          p_issue_flags: input.issueFlags ?? [],
          p_lens: emptyToNull(input.lens),
          p_aperture: emptyToNull(input.aperture),
          p_shutter_angle: emptyToNull(input.shutterAngle),
          p_frame_rate: emptyToNull(input.frameRate),
          p_iso: emptyToNull(input.iso),
        };
        if (!isOnlineNow()) {
          await enqueueOfflineWrite("addTake", { ...input, reportShotId: input.reportShotId, projectId: project });
          await changeCached((current) =>
            mapShots(current, (shot) => (shot.id === input.reportShotId ? withProvisionalTake(shot, args) : shot)),
          );
          acknowledgeOffline();
          return;
        }
        const { error } = await supabase.rpc("insert_camera_report_take", args);
        throwOn(error);
      }),
    onSuccess: () => void invalidateReport(),
    onError: failureToast("Failed to add take"),
  });

  const updateTake = useMutation({
    ...ANY_NETWORK,
    mutationFn: async ({ takeId, updates }: { takeId: string; updates: Partial<CameraReportTake> }) => {
      const values = without(updates, TAKE_PROTECTED);
      if (!isOnlineNow()) {
        await enqueueOfflineWrite("updateTake", { takeId, updates: values });
        await changeCached((current) =>
          mapShots(current, (shot) => ({ ...shot, takes: shot.takes.map((take) => (take.id === takeId ? { ...take, ...values } : take)) })),
        );
        acknowledgeOffline();
        return;
      }
      const { error } = await supabase.from("camera_report_takes").update(values).eq("id", takeId).select("id").single();
      throwOn(error);
    },
    onSuccess: () => void invalidateReport(),
    onError: failureToast("Failed to update take"),
  });

  const deleteTake = useMutation({
    ...ANY_NETWORK,
    mutationFn: async ({ takeId }: { takeId: string }) => {
      if (!isOnlineNow()) {
        await enqueueOfflineWrite("deleteTake", { takeId });
        acknowledgeOffline();
        return;
      }
      const { error } = await supabase.from("camera_report_takes").delete().eq("id", takeId);
      throwOn(error);
    },
    onSuccess: () => {
      void invalidateReport();
      toast.success("Take deleted");
    },
    onError: failureToast("Failed to delete take"),
  });

  return {
    data,
    isLoading: enabled && query.isPending && fallback === undefined,
    isFetching: query.isFetching,
    notFound: query.error instanceof ReportNotFound || (query.isError && fallback === undefined),
    updateReport,
    addShot,
    updateShot,
    addTake,
    updateTake,
    deleteTake,
  };
}

// The take as it will most likely be stored, numbered after the entry's last.
function withProvisionalTake(shot: CameraReportShot, args: Record<string, unknown>): CameraReportShot {
  const number = shot.takes.reduce((highest, take) => Math.max(highest, take.take_number), 0) + 1;
  const take: CameraReportTake = {
    id: `${PROVISIONAL_TAKE_PREFIX}${globalThis.crypto.randomUUID()}`,
    camera_report_shot_id: shot.id,
    project_id: shot.project_id,
    take_number: number,
    clip_number: args.p_clip_number as string | null,
    is_good: args.p_is_good as boolean,
    is_preferred: args.p_is_preferred as boolean,
    notes: args.p_notes as string | null,
    issue_flags: args.p_issue_flags as IssueFlag[],
    lens: args.p_lens as string | null,
    aperture: args.p_aperture as string | null,
    shutter_angle: args.p_shutter_angle as string | null,
    frame_rate: args.p_frame_rate as string | null,
    iso: args.p_iso as string | null,
    created_at: new Date().toISOString(),
  };
  return { ...shot, takes: [...shot.takes, take] };
}
