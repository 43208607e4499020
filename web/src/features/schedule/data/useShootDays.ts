// A project's shoot days by date, numbered, with adding, editing and removing them.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useMemo } from "react";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { logProjectActivity } from "@/lib/backend/projectActivity";
import { supabase } from "@/lib/backend/supabase";
import { realtimeManager } from "@/lib/realtime";
import {
  defaultDayLabel,
  DUPLICATE_DATE_TEXT,
  isDuplicateDayDate,
  normalizeShootDay,
  numberShootDays,
  SHOOT_DAY_COLUMNS,
  type ShootDay,
  type ShootDayRow,
} from "../model/shootDays";
import { guardDayWrite, refetchOnMountAlways, snapshotKeys, throwOn } from "./dayWrites";
import { shootDayDetailKey, shootDaysKey } from "./queryKeys";
import { PreviewRefusal } from "@/features/shotlist/data/writeGuard";

const NOTICE = { position: "bottom-right", duration: 2000 } as const;

async function readShootDays(projectId: string): Promise<ShootDayRow[]> {
  const { data, error } = await supabase.from("shoot_days").select(SHOOT_DAY_COLUMNS).eq("project_id", projectId).order("date");
  throwOn(error);
  return ((data ?? []) as ShootDayRow[]).map(normalizeShootDay);
}

function reportDayError(error: Error): void {
  if (error instanceof PreviewRefusal) return;
  toast.error(isDuplicateDayDate(error) ? DUPLICATE_DATE_TEXT : error.message);
}

const dayName = (day: { label: string; date: string } | undefined) => (day ? day.label || day.date : null);

export function useShootDays(projectId: string | null) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const key = shootDaysKey(projectId ?? "");
  const enabled = !!projectId && !isSandbox;
  const query = useQuery({
    queryKey: key,
    enabled,
    queryFn: () => readShootDays(projectId as string),
    staleTime: 2 * 60_000,
    ...refetchOnMountAlways,
  });
  const shootDays: ShootDay[] = useMemo(() => numberShootDays(query.data ?? []), [query.data]);

  useEffect(() => {
    if (!enabled) return undefined;
    const project = projectId as string;
    const refetch = () => void client.invalidateQueries({ queryKey: shootDaysKey(project) });
    return realtimeManager.subscribe(project, "shoot_days", refetch, { onJoined: refetch });
  }, [client, enabled, projectId]);

  const create = useMutation({
    mutationFn: async (input: { date: string; label?: string; notes?: string | null }): Promise<ShootDay | null> => {
      if (isSandbox) {
        toast.info("Adding shoot days is preview-only inside the Preset Sandbox");
        return null;
      }
      const project = await guardDayWrite(false, projectId);
      const label = input.label?.trim() || defaultDayLabel(shootDays.length);
      const { data, error } = await supabase
        .from("shoot_days")
        .insert({ project_id: project, date: input.date, label, notes: input.notes ?? null })
        .select(SHOOT_DAY_COLUMNS)
        .single();
      throwOn(error);
      const row = normalizeShootDay(data as ShootDayRow);
      const numbered = numberShootDays([...shootDays, row]).find((day) => day.id === row.id) as ShootDay;
      void client.invalidateQueries({ queryKey: key });
      toast.info("Shoot day added", NOTICE);
      logProjectActivity({
        projectId: project,
        surface: "schedule",
        action: "shoot_day_added",
        targetType: "shoot_day",
        targetId: row.id,
        targetLabel: row.label || row.date,
        metadata: { date: row.date },
      });
      return numbered;
    },
    onError: reportDayError,
  });

  const update = useMutation({
    mutationFn: async ({ id, updates }: { id: string; updates: Partial<ShootDayRow> }) => {
      if (isSandbox) {
        toast.info("Editing shoot days is preview-only inside the Preset Sandbox");
        throw new PreviewRefusal();
      }
      const detailKey = shootDayDetailKey(id);
      const restore = await snapshotKeys(client, [key, detailKey]);
      client.setQueryData<ShootDayRow[]>(key, (rows) => rows?.map((row) => (row.id === id ? { ...row, ...updates } : row)));
      client.setQueryData<Record<string, unknown>>(detailKey, (row) => (row ? { ...row, ...updates } : row));
      try {
        await guardDayWrite(false, projectId);
        const { error } = await supabase.from("shoot_days").update(updates).eq("id", id);
        throwOn(error);
      } catch (error) {
        restore();
        throw error;
      } finally {
        void client.invalidateQueries({ queryKey: key });
        void client.invalidateQueries({ queryKey: detailKey });
      }
      const timing = Object.fromEntries(Object.entries(updates).filter(([column]) => column === "date" || column === "general_call_time"));
      if (Object.keys(timing).length > 0 && projectId) {
        logProjectActivity({
          projectId,
          surface: "schedule",
          action: "shoot_datetime_changed",
          targetType: "shoot_day",
          targetId: id,
          targetLabel: dayName(shootDays.find((day) => day.id === id)),
          metadata: timing,
        });
      }
    },
    onError: reportDayError,
  });

  const remove = useMutation({
    mutationFn: async (id: string) => {
      if (isSandbox) {
        toast.info("Deleting shoot days is preview-only inside the Preset Sandbox");
        throw new PreviewRefusal();
      }
      const project = await guardDayWrite(false, projectId);
      const day = shootDays.find((row) => row.id === id);
      const { error } = await supabase.from("shoot_days").delete().eq("id", id);
      throwOn(error);
      void client.invalidateQueries({ queryKey: key });
      toast.info("Shoot day removed", NOTICE);
      logProjectActivity({
        projectId: project,
        surface: "schedule",
        action: "shoot_day_removed",
        targetType: "shoot_day",
        targetId: id,
        targetLabel: dayName(day),
        metadata: { date: day?.date ?? null },
      });
    },
    onError: (error: Error) => {
      if (!(error instanceof PreviewRefusal)) toast.error(error.message);
    },
  });

  return {
    shootDays,
    isLoading: query.isLoading,
    totalDays: shootDays.length,
    createShootDay: create,
    updateShootDay: update,
    deleteShootDay: remove,
  };
}
