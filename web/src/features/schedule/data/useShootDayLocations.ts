// The locations of each shoot day, in order without gaps.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { supabase } from "@/lib/backend/supabase";
import { cleanCallFields } from "./useShootDayCalls";
import { refetchOnMountAlways, throwOn } from "./dayWrites";
import { shootDayLocationsKey } from "./queryKeys";
import { useOptimisticWrite } from "./useShootDayAssignments";

export interface ShootDayLocation {
  id: string;
  project_id: string;
  shoot_day_id: string;
  position: number;
  name: string | null;
  address: string | null;
  lat: number | null;
  lon: number | null;
  kind: string;
  parking_detail: string | null;
  hospital_detail: string | null;
  description: string | null;
  show_map: boolean;
}

const placeholder = (projectId: string, dayId: string, position: number): ShootDayLocation => ({
  id: `optimistic-${dayId}-${position}`,
  project_id: projectId,
  shoot_day_id: dayId,
  position,
  name: null,
  address: null,
  lat: null,
  lon: null,
  kind: "location",
  parking_detail: null,
  hospital_detail: null,
  description: null,
  show_map: true,
});

export function useShootDayLocations(projectId: string | null) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const key = shootDayLocationsKey(projectId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: !!projectId && !isSandbox,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("shoot_day_locations")
        .select("*")
        .eq("project_id", projectId as string)
        .order("position");
      throwOn(error);
      return (data ?? []) as ShootDayLocation[];
    },
    staleTime: 3 * 60_000,
    ...refetchOnMountAlways,
  });
  const rows = useMemo(() => query.data ?? [], [query.data]);
  const locationsByDay = useMemo(() => {
    const grouped: Record<string, ShootDayLocation[]> = {};
    for (const row of rows) (grouped[row.shoot_day_id] ??= []).push(row);
    for (const day of Object.values(grouped)) day.sort((a, b) => a.position - b.position);
    return grouped;
  }, [rows]);
  const keys = (id: string) => [shootDayLocationsKey(id)] as const;

  const addLocation = useOptimisticWrite<{ dayId: string }>({
    projectId,
    keys,
    apply: ({ dayId }) =>
      client.setQueryData<ShootDayLocation[]>(key, (list = []) => {
        const day = list.filter((row) => row.shoot_day_id === dayId);
        return [...list, placeholder(projectId ?? "", dayId, day.length === 0 ? 0 : Math.max(...day.map((row) => row.position)) + 1)];
      }),
    write: async (id, { dayId }) => {
      const highest = await supabase
        .from("shoot_day_locations")
        .select("position")
        .eq("shoot_day_id", dayId)
        .order("position", { ascending: false })
        .limit(1);
      throwOn(highest.error);
      const top = (highest.data ?? []) as { position: number }[];
      const position = top.length === 0 ? 0 : (top[0]?.position ?? -1) + 1;
      const { data, error } = await supabase
        .from("shoot_day_locations")
        .insert({ project_id: id, shoot_day_id: dayId, position })
        .select("*")
        .single();
      throwOn(error);
      return data as ShootDayLocation;
    },
  });
  const updateLocation = useOptimisticWrite<{ id: string; fields: Partial<ShootDayLocation> }>({
    projectId,
    keys,
    apply: ({ id, fields }) =>
      client.setQueryData<ShootDayLocation[]>(key, (list = []) =>
        list.map((row) => (row.id === id ? { ...row, ...cleanCallFields(fields) } : row)),
      ),
    write: async (project, { id, fields }) => {
      const clean = cleanCallFields(fields);
      if (Object.keys(clean).length === 0) return;
      const { error } = await supabase.from("shoot_day_locations").update(clean).eq("project_id", project).eq("id", id);
      throwOn(error);
    },
  });
  const removeLocation = useOptimisticWrite<{ id: string }>({
    projectId,
    keys,
    apply: ({ id }) =>
      client.setQueryData<ShootDayLocation[]>(key, (list = []) => {
        const gone = list.find((row) => row.id === id);
        const kept = list.filter((row) => row.id !== id);
        if (!gone) return kept;
        const order = kept
          .filter((row) => row.shoot_day_id === gone.shoot_day_id)
          .sort((a, b) => a.position - b.position)
          .map((row) => row.id);
        return kept.map((row) => (row.shoot_day_id === gone.shoot_day_id ? { ...row, position: order.indexOf(row.id) } : row));
      }),
    write: async (project, { id }) => {
      const gone = await supabase.from("shoot_day_locations").delete().eq("project_id", project).eq("id", id).select("shoot_day_id");
      throwOn(gone.error);
      const dayId = ((gone.data ?? []) as { shoot_day_id: string }[])[0]?.shoot_day_id;
      if (!dayId) return;
      const left = await supabase.from("shoot_day_locations").select("id, position").eq("shoot_day_id", dayId).order("position");
      throwOn(left.error);
      for (const [index, row] of ((left.data ?? []) as { id: string; position: number }[]).entries()) {
        if (row.position === index) continue;
        const { error } = await supabase.from("shoot_day_locations").update({ position: index }).eq("id", row.id);
        throwOn(error);
      }
    },
  });

  return { rows, locationsByDay, isLoading: query.isLoading, addLocation, updateLocation, removeLocation };
}
