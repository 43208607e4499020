// The per-day calls of cast and crew: one row per day and member, made on the first edit of a
// derived member and kept (marked removed) when a derived member is taken off the day.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { supabase } from "@/lib/backend/supabase";
import { refetchOnMountAlways, throwOn } from "./dayWrites";
import { shootDayCastKey, shootDayCrewKey } from "./queryKeys";
import { useOptimisticWrite } from "./useShootDayAssignments";

export interface ShootDayCastRow {
  id: string;
  project_id: string;
  shoot_day_id: string;
  cast_id: string;
  call_time: string | null;
  hmu_time: string | null;
  pickup_time: string | null;
  status: string | null;
  role_override: string | null;
  notes: string | null;
  is_removed: boolean;
}

export interface ShootDayCrewRow {
  id: string;
  project_id: string;
  shoot_day_id: string;
  crew_id: string;
  call_time: string | null;
  wrap_time: string | null;
  role_override: string | null;
  notes: string | null;
  is_removed: boolean;
}

interface CallTable {
  table: "shoot_day_cast" | "shoot_day_crew";
  member: "cast_id" | "crew_id";
  columns: readonly string[];
  key: (projectId: string) => readonly unknown[];
}

const CAST: CallTable = {
  table: "shoot_day_cast",
  member: "cast_id",
  columns: ["call_time", "hmu_time", "pickup_time", "status", "role_override", "notes", "is_removed"],
  key: shootDayCastKey,
};
const CREW: CallTable = {
  table: "shoot_day_crew",
  member: "crew_id",
  columns: ["call_time", "wrap_time", "role_override", "notes", "is_removed"],
  key: shootDayCrewKey,
};

/** The fields of an edit as stored: blank texts and missing values become null. */
export function cleanCallFields(fields: Record<string, unknown>): Record<string, unknown> {
  return Object.fromEntries(
    Object.entries(fields).map(([column, value]) => [
      column,
      value === undefined || (typeof value === "string" && value.trim() === "") ? null : value,
    ]),
  );
}

type Row = { shoot_day_id: string; is_removed: boolean } & Record<string, unknown>;

function useDayCalls<T extends Row>(spec: CallTable, projectId: string | null) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const key = spec.key(projectId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: !!projectId && !isSandbox,
    queryFn: async () => {
      const columns = ["id", "project_id", "shoot_day_id", spec.member, ...spec.columns].join(", ");
      const { data, error } = await supabase
        .from(spec.table)
        .select(columns)
        .eq("project_id", projectId as string);
      throwOn(error);
      return (data ?? []) as unknown as T[];
    },
    staleTime: 3 * 60_000,
    ...refetchOnMountAlways,
  });
  const rows = useMemo(() => query.data ?? [], [query.data]);
  const byDay = useMemo(() => {
    const grouped: Record<string, T[]> = {};
    for (const row of rows) (grouped[row.shoot_day_id] ??= []).push(row);
    return grouped;
  }, [rows]);

  const placeholder = (dayId: string, memberId: string, fields: Record<string, unknown>): T =>
    ({
      id: `optimistic-${dayId}-${memberId}`,
      project_id: projectId,
      shoot_day_id: dayId,
      [spec.member]: memberId,
      ...Object.fromEntries(spec.columns.map((column) => [column, null])),
      is_removed: false,
      ...fields,
    }) as unknown as T;
  const isPair = (row: T, dayId: string, memberId: string) => row.shoot_day_id === dayId && row[spec.member] === memberId;
  const keys = (id: string) => [spec.key(id)] as const;

  const assign = useOptimisticWrite<{ dayId: string; memberId: string }>({
    projectId,
    keys,
    apply: ({ dayId, memberId }) =>
      client.setQueryData<T[]>(key, (list = []) =>
        list.some((row) => isPair(row, dayId, memberId)) ? list : [...list, placeholder(dayId, memberId, {})],
      ),
    write: async (id, { dayId, memberId }) => {
      const { error } = await supabase
        .from(spec.table)
        .upsert(
          { project_id: id, shoot_day_id: dayId, [spec.member]: memberId },
          { onConflict: `shoot_day_id,${spec.member}`, ignoreDuplicates: true },
        );
      throwOn(error);
    },
  });
  const update = useOptimisticWrite<{ dayId: string; memberId: string; fields: Record<string, unknown> }>({
    projectId,
    keys,
    apply: ({ dayId, memberId, fields }) => {
      const clean = cleanCallFields(fields);
      client.setQueryData<T[]>(key, (list = []) =>
        list.some((row) => isPair(row, dayId, memberId))
          ? list.map((row) => (isPair(row, dayId, memberId) ? { ...row, ...clean } : row))
          : [...list, placeholder(dayId, memberId, clean)],
      );
    },
    write: async (id, { dayId, memberId, fields }) => {
      const clean = cleanCallFields(fields);
      if (Object.keys(clean).length === 0) return;
      const { error } = await supabase
        .from(spec.table)
        .upsert({ project_id: id, shoot_day_id: dayId, [spec.member]: memberId, ...clean }, { onConflict: `shoot_day_id,${spec.member}` });
      throwOn(error);
    },
  });
  const remove = useOptimisticWrite<{ dayId: string; memberId: string }>({
    projectId,
    keys,
    apply: ({ dayId, memberId }) => client.setQueryData<T[]>(key, (list = []) => list.filter((row) => !isPair(row, dayId, memberId))),
    write: async (id, { dayId, memberId }) => {
      const { error } = await supabase.from(spec.table).delete().eq("project_id", id).eq("shoot_day_id", dayId).eq(spec.member, memberId);
      throwOn(error);
    },
  });
  return { rows, byDay, isLoading: query.isLoading, assign, update, remove };
}

export function useShootDayCast(projectId: string | null) {
  const calls = useDayCalls<ShootDayCastRow & Row>(CAST, projectId);
  return {
    rows: calls.rows,
    castByDay: calls.byDay,
    isLoading: calls.isLoading,
    assignCast: ({ dayId, castId }: { dayId: string; castId: string }) => calls.assign.mutateAsync({ dayId, memberId: castId }),
    updateCastCall: ({ dayId, castId, fields }: { dayId: string; castId: string; fields: Partial<ShootDayCastRow> }) =>
      calls.update.mutateAsync({ dayId, memberId: castId, fields }),
    removeCast: ({ dayId, castId }: { dayId: string; castId: string }) => calls.remove.mutateAsync({ dayId, memberId: castId }),
  };
}

export function useShootDayCrew(projectId: string | null) {
  const calls = useDayCalls<ShootDayCrewRow & Row>(CREW, projectId);
  return {
    rows: calls.rows,
    crewByDay: calls.byDay,
    isLoading: calls.isLoading,
    assignCrew: ({ dayId, crewId }: { dayId: string; crewId: string }) => calls.assign.mutateAsync({ dayId, memberId: crewId }),
    updateCrewCall: ({ dayId, crewId, fields }: { dayId: string; crewId: string; fields: Partial<ShootDayCrewRow> }) =>
      calls.update.mutateAsync({ dayId, memberId: crewId, fields }),
    removeCrew: ({ dayId, crewId }: { dayId: string; crewId: string }) => calls.remove.mutateAsync({ dayId, memberId: crewId }),
  };
}
