// What the export dialog of a call sheet reads: the project's title, the call sheet as stored, its
// day's date, and the project's crew, cast, shots and scenes. The queries run while the dialog is
// open, so an export usually finds them loaded; it waits for any that are not.
import { useQueries, useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useCallback } from "react";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { supabase } from "@/lib/backend/supabase";

import type { Callsheet } from "../model/callsheetRecord";
import type { CallsheetExportSources } from "../model/exportRequest";
import { callsheetRows } from "./callsheetProjectRows";
import {
  callsheetExportCastKey,
  callsheetExportCrewKey,
  callsheetExportDayKey,
  callsheetExportKey,
  callsheetExportProjectKey,
  callsheetExportScenesKey,
  callsheetExportShotsKey,
} from "./queryKeys";

const SHOT_COLUMNS = "id, shot_number, description, type, duration, shotlist_scene_id, position, lens, movement, angle, camera, cast_members";

async function oneRow<T>(query: PromiseLike<{ data: unknown; error: unknown }>): Promise<T | null> {
  return (await callsheetRows<T>(query))[0] ?? null;
}

export type ExportRows = Pick<CallsheetExportSources, "projectTitle" | "shootDayDate" | "crew" | "cast" | "shots" | "scenes"> & {
  callsheet: Callsheet | null;
};

function projectQueries(projectId: string, callsheetId: string) {
  return {
    project: {
      queryKey: callsheetExportProjectKey(projectId),
      queryFn: () => oneRow<{ title: string | null }>(supabase.from("projects").select("title").eq("id", projectId).limit(1)),
    },
    callsheet: {
      queryKey: callsheetExportKey(callsheetId),
      queryFn: () => oneRow<Callsheet>(supabase.from("callsheets").select("*").eq("id", callsheetId).limit(1)),
    },
    crew: {
      queryKey: callsheetExportCrewKey(projectId),
      queryFn: () =>
        callsheetRows<ExportRows["crew"][number]>(supabase.from("project_crew").select("*").eq("project_id", projectId).eq("is_archived", false)),
    },
    cast: {
      queryKey: callsheetExportCastKey(projectId),
      queryFn: () =>
        callsheetRows<ExportRows["cast"][number]>(supabase.from("project_cast").select("*").eq("project_id", projectId).eq("is_archived", false)),
    },
    shots: {
      queryKey: callsheetExportShotsKey(projectId),
      queryFn: () =>
        callsheetRows<ExportRows["shots"][number]>(supabase.from("shots").select(SHOT_COLUMNS).eq("project_id", projectId).order("position")),
    },
    scenes: {
      queryKey: callsheetExportScenesKey(projectId),
      queryFn: () =>
        callsheetRows<ExportRows["scenes"][number]>(
          supabase.from("scenes").select("id, name, setting, time_of_day, location_name, position").eq("project_id", projectId).order("position"),
        ),
    },
  };
}

const dayQuery = (dayId: string) => ({
  queryKey: callsheetExportDayKey(dayId),
  queryFn: () => oneRow<{ date: string | null }>(supabase.from("shoot_days").select("date").eq("id", dayId).limit(1)),
});

async function loadExportRows(client: QueryClient, projectId: string, callsheetId: string): Promise<ExportRows> {
  const queries = projectQueries(projectId, callsheetId);
  const [projectRow, callsheet, crew, cast, shots, scenes] = await Promise.all([
    client.ensureQueryData(queries.project),
    client.ensureQueryData(queries.callsheet),
    client.ensureQueryData(queries.crew),
    client.ensureQueryData(queries.cast),
    client.ensureQueryData(queries.shots),
    client.ensureQueryData(queries.scenes),
  ]);
  const dayId = callsheet?.shoot_day_id;
  const day = dayId ? await client.ensureQueryData(dayQuery(dayId)) : null;
  return { projectTitle: projectRow?.title ?? null, callsheet, shootDayDate: day?.date ?? null, crew, cast, shots, scenes };
}

/** Reads the rows while `open`; the returned loader resolves them for an export. */
export function useCallsheetExportSources(projectId: string, callsheetId: string, open: boolean): () => Promise<ExportRows> {
  const client = useQueryClient();
  const on = open && !useIsPresetSandbox() && !!projectId && !!callsheetId;
  useQueries({ queries: Object.values(projectQueries(projectId, callsheetId)).map((query) => ({ ...query, enabled: on })) });
  return useCallback(() => loadExportRows(client, projectId, callsheetId), [callsheetId, client, projectId]);
}
