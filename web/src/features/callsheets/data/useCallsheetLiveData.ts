// Gathers a call sheet's live data from the schedule, people and shot list, and keeps it current
// while others edit the project through one realtime channel.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useMemo, useRef } from "react";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useShotCastLinks } from "@/features/people/data/useShotCastLinks";
import { DAY_TIMELINE_PREFIXES, shootDayLocationsKey, shootDayShotsKey } from "@/features/schedule/data/queryKeys";
import { useDayRoster } from "@/features/schedule/data/useDayRoster";
import { useResolvedDayWeather } from "@/features/schedule/data/useDayWeather";
import { useDayTimeline } from "@/features/schedule/data/useDayTimeline";
import { useScheduleData } from "@/features/schedule/data/useScheduleData";
import { useShootDayLocations } from "@/features/schedule/data/useShootDayLocations";
import { weatherTargetForLocations } from "@/features/schedule/model/dayWeather";
import { computeDayShotCoverage } from "@/features/schedule/model/shotCoverage";
import { usePersonalWorkspaceId } from "@/features/workspaces/data/workspaceAdmin";
import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { useListLiveSync } from "@/lib/realtime/useListLiveSync";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";
import { assembleLiveData, callsheetBrand, nextShootDayAfter } from "../model/assembleLiveData";
import { useCallsheetScheduleCanonicalEnabled } from "../model/canonicalSchedule";
import type { CallsheetDayTimeline, CallsheetShot } from "../model/liveData";
import { nextDayScheduleRows } from "../model/scheduleRows";
import { useCallsheets } from "./useCallsheets";
import { CALLSHEET_SHOT_COLUMNS, callsheetCastQuery, callsheetCrewQuery, callsheetRows, callsheetShotsQuery } from "./callsheetProjectRows";
import { callsheetCastKey, callsheetCrewKey, callsheetShotsKey, callsheetsKey, callsheetUserBrandKey, nextDayShotsKey } from "./queryKeys";

const BRAND_COLUMNS = "name, logo_url, primary_color, secondary_color, font_family, workspace_id";
const REFRESH_DELAY_MS = 500;

type NextDayAssignment = { id: string; position: number; shot: CallsheetShot | null };
type BrandRow = Parameters<typeof callsheetBrand>[0];

export function useCallsheetLiveData(projectId: string, callsheetId: string) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const timeFormat = useTimeFormat();
  const { callsheets, isLoading } = useCallsheets(projectId);
  const callsheet = callsheets.find((row) => row.id === callsheetId) ?? null;
  const dayId = callsheet?.shoot_day_id ?? null;
  const canonical = useCallsheetScheduleCanonicalEnabled() && !!dayId && !isSandbox;
  const on = !!projectId && !isSandbox;

  const { shootDays, scenes, assignments } = useScheduleData(projectId);
  const shootDay = shootDays.find((day) => day.id === dayId) ?? null;
  const { locationsByDay } = useShootDayLocations(projectId);
  const dayLocations = useMemo(() => (dayId ? (locationsByDay[dayId] ?? []) : []), [dayId, locationsByDay]);
  const { links } = useShotCastLinks(on ? projectId : "");
  const projectRecord = useProjects().projects.find((project) => project.id === projectId) ?? null;

  const shots = useQuery({ ...callsheetShotsQuery(projectId), enabled: on });
  const crew = useQuery({ ...callsheetCrewQuery(projectId), enabled: on });
  const cast = useQuery({ ...callsheetCastQuery(projectId), enabled: on });

  const nextDay = useMemo(() => nextShootDayAfter(shootDays, shootDay?.date), [shootDay, shootDays]);
  const nextDayShots = useQuery({
    queryKey: nextDayShotsKey(nextDay?.id ?? ""),
    enabled: on && !!nextDay,
    queryFn: () =>
      callsheetRows<NextDayAssignment>(
        supabase
          .from("shoot_day_shots")
          .select(`id, position, shot:shots(${CALLSHEET_SHOT_COLUMNS})`)
          .eq("shoot_day_id", nextDay?.id ?? "")
          .order("position"),
      ),
  });

  const userId = useAuth().user?.id;
  const brandRow = useQuery({
    queryKey: callsheetUserBrandKey,
    enabled: on && !!userId,
    staleTime: 60 * 60_000,
    queryFn: async (): Promise<BrandRow> => {
      const { data, error } = await supabase
        .from("user_brands")
        .select(BRAND_COLUMNS)
        .eq("user_id", userId as string)
        .order("updated_at", { ascending: false })
        .limit(1);
      return error ? null : ((data?.[0] as BrandRow | undefined) ?? null);
    },
  });
  const personalWorkspaceId = usePersonalWorkspaceId();

  const { timeline } = useDayTimeline(projectId, dayId, canonical, scenes);
  const { roster, castRowById, crewRowById } = useDayRoster(canonical ? projectId : null, canonical ? dayId : null, timeline);
  const weather = useResolvedDayWeather({
    projectId,
    shootDayId: dayId,
    coords: weatherTargetForLocations(dayLocations, callsheet),
    date: shootDay?.date ?? null,
    enabled: on,
  });

  // One round of refreshes per burst of changes, 500 ms after the last one.
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (timer.current) clearTimeout(timer.current);
    },
    [],
  );
  const refreshSoon = () => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = setTimeout(() => {
      const keys = [
        callsheetCastKey(projectId),
        callsheetCrewKey(projectId),
        callsheetShotsKey(projectId),
        callsheetsKey(projectId),
        shootDayLocationsKey(projectId),
        shootDayShotsKey(projectId),
        ...DAY_TIMELINE_PREFIXES,
      ];
      for (const queryKey of keys) void client.invalidateQueries({ queryKey });
    }, REFRESH_DELAY_MS);
  };
  const projectFilter = `project_id=eq.${projectId}`;
  useListLiveSync({
    channel: `callsheet-live:${callsheetId}`,
    enabled: on && !!callsheetId,
    tables: [
      ...["project_cast", "project_crew", "shots", "shoot_day_shots", "shoot_day_scenes", "shoot_day_events", "shoot_day_locations"].map(
        (table) => ({
          table,
          filter: projectFilter,
        }),
      ),
      { table: "callsheets", filter: `id=eq.${callsheetId}` },
    ],
    onChange: refreshSoon,
  });

  const data = useMemo(() => {
    if (!callsheet) return null;
    const allShots = shots.data ?? [];
    return assembleLiveData({
      callsheet,
      canonical,
      shootDay,
      dayLocations,
      scenes,
      shots: allShots,
      crew: crew.data ?? [],
      cast: cast.data ?? [],
      weather: weather.weather,
      brand: callsheetBrand(brandRow.data ?? null, personalWorkspaceId),
      project: projectRecord ? { director: projectRecord.director, dp: projectRecord.dp } : null,
      nextShootDay: nextDay,
      nextDayScheduleRows: nextDay ? nextDayScheduleRows(nextDayShots.data ?? [], nextDay.general_call_time, timeFormat) : [],
      timeline: timeline as CallsheetDayTimeline | null,
      roster,
      castRows: castRowById,
      crewRows: crewRowById,
      sceneSplit: dayId
        ? computeDayShotCoverage({
            targetDayId: dayId,
            shots: allShots,
            assignments,
            days: shootDays.map((day) => ({ id: day.id, label: day.label, dayNumber: day.dayNumber })),
          })
        : null,
      shotCastLinks: links,
    });
  }, [
    assignments,
    brandRow.data,
    callsheet,
    canonical,
    cast.data,
    castRowById,
    crew.data,
    crewRowById,
    dayId,
    dayLocations,
    links,
    nextDay,
    nextDayShots.data,
    personalWorkspaceId,
    projectRecord,
    roster,
    scenes,
    shootDay,
    shootDays,
    shots.data,
    timeFormat,
    timeline,
    weather.weather,
  ]);

  return { data, isLoading };
}
