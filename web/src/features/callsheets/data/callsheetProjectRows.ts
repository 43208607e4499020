// The project's shots, crew and cast as a call sheet reads them: one query each, shared by the
// editor's live data and the read view.
import { throwOn } from "@/features/schedule/data/dayWrites";
import { supabase } from "@/lib/backend/supabase";

import type { CallsheetCastMember, CallsheetCrewMember, CallsheetShot } from "../model/liveData";
import { callsheetCastKey, callsheetCrewKey, callsheetShotsKey } from "./queryKeys";

export const CALLSHEET_SHOT_COLUMNS =
  "id, position, scene_id, shotlist_scene_id, shot_number, description, type, lens, movement, angle, camera, cast_members, duration";

export async function callsheetRows<T>(query: PromiseLike<{ data: unknown; error: unknown }>): Promise<T[]> {
  const { data, error } = await query;
  throwOn(error as Parameters<typeof throwOn>[0]);
  return (data ?? []) as T[];
}

export const callsheetShotsQuery = (projectId: string) => ({
  queryKey: callsheetShotsKey(projectId),
  queryFn: () =>
    callsheetRows<CallsheetShot>(supabase.from("shots").select(CALLSHEET_SHOT_COLUMNS).eq("project_id", projectId).order("position")),
});

export const callsheetCrewQuery = (projectId: string) => ({
  queryKey: callsheetCrewKey(projectId),
  queryFn: () =>
    callsheetRows<CallsheetCrewMember>(
      supabase
        .from("project_crew")
        .select("id, name, role, status, email, phone")
        .eq("project_id", projectId)
        .eq("is_archived", false)
        .order("name"),
    ),
});

export const callsheetCastQuery = (projectId: string) => ({
  queryKey: callsheetCastKey(projectId),
  queryFn: () =>
    callsheetRows<CallsheetCastMember>(
      supabase
        .from("project_cast")
        .select("id, character_name, actor_name, email")
        .eq("project_id", projectId)
        .eq("is_archived", false)
        .order("character_name"),
    ),
});
