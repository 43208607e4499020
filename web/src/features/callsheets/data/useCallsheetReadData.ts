// What the read view of a call sheet shows: its row, its published versions and, for the preview
// of a draft, the planning record with the day's locations, the day's date and the project's
// scenes, shots, crew and cast. Nothing is read inside the preset sandbox.
import { useQuery } from "@tanstack/react-query";
import { useMemo } from "react";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { useShotCastLinks } from "@/features/people/data/useShotCastLinks";
import { throwOn } from "@/features/schedule/data/dayWrites";
import { shootDayDetailKey } from "@/features/schedule/data/queryKeys";
import { useShootDayLocations } from "@/features/schedule/data/useShootDayLocations";
import { useScenes } from "@/features/shotlist/data/useScenes";
import { supabase } from "@/lib/backend/supabase";

import { parseNotes, shootDayLocationToMeta } from "../model/callsheetMeta";
import type { PreviewSheetInput } from "../model/previewSheet";
import { callsheetCastQuery, callsheetCrewQuery, callsheetShotsQuery } from "./callsheetProjectRows";
import { useCallsheets } from "./useCallsheets";
import { useCallsheetVersions } from "./useCallsheetVersions";

export function useCallsheetReadData(projectId: string, callsheetId: string) {
  const isSandbox = useIsPresetSandbox();
  const on = !!projectId && !isSandbox;
  const { callsheets } = useCallsheets(projectId);
  const row = callsheets.find((callsheet) => callsheet.id === callsheetId) ?? null;
  const { latestVersion } = useCallsheetVersions(row ? callsheetId : null);
  const dayId = row?.shoot_day_id ?? null;

  const day = useQuery({
    queryKey: shootDayDetailKey(dayId ?? ""),
    enabled: on && !!dayId,
    queryFn: async () => {
      const { data, error } = await supabase.from("shoot_days").select("*").eq("id", dayId as string).single();
      throwOn(error);
      return data as { date: string | null } & Record<string, unknown>;
    },
  });
  const shots = useQuery({ ...callsheetShotsQuery(projectId), enabled: on });
  const crew = useQuery({ ...callsheetCrewQuery(projectId), enabled: on });
  const cast = useQuery({ ...callsheetCastQuery(projectId), enabled: on });
  const { scenes } = useScenes(on ? projectId : null);
  const { locationsByDay } = useShootDayLocations(on ? projectId : null);
  const { links } = useShotCastLinks(on ? projectId : "");

  const preview: PreviewSheetInput | null = useMemo(() => {
    if (!row) return null;
    const meta = parseNotes(row.notes).meta;
    const dayLocations = dayId ? (locationsByDay[dayId] ?? []) : [];
    return {
      callsheet: row,
      meta: { ...meta, locations: dayLocations.map(shootDayLocationToMeta) },
      shootDayDate: day.data?.date ?? null,
      scenes,
      shots: shots.data ?? [],
      crew: crew.data ?? [],
      cast: cast.data ?? [],
      shotCastLinks: links,
    };
  }, [cast.data, crew.data, day.data, dayId, links, locationsByDay, row, scenes, shots.data]);

  return { row, latestVersion, preview };
}
