// A day's shots and schedule as its call sheet plans them, for days the set view does not read
// from the timeline: the day's shot rows (or, without any, the call sheet's scheduled shots) and
// the call sheet's schedule items with each block's progress.
import { parseNotes } from "@/features/callsheets/model/callsheetMeta";
import { getScheduledShots } from "@/features/callsheets/model/scheduledShots";
import { throwOn } from "@/features/schedule/data/dayWrites";
import { supabase } from "@/lib/backend/supabase";
import { callsheetDayShotId } from "../model/onSetIds";
import {
  normaliseSchedule,
  type BlockState,
  type DayShotSource,
  type NormalisedScheduleItem,
  type SetViewShotSource,
} from "../model/setViewItems";

const SHOT_COLUMNS = "id, shot_number, description, type, angle, movement, camera, lens, duration, shotlist_scene_id";

export interface CallsheetDayShot {
  shot: SetViewShotSource;
  row: DayShotSource | null;
  dayShotId: string;
  position: number;
  override: number | null;
  sceneName: string | null;
}

export interface SetViewSchedule {
  schedule: NormalisedScheduleItem[];
  sceneShotOrder: Record<string, string[]>;
}

async function latestCallsheet(dayId: string, columns: string): Promise<{ id: string; notes: string | null } | null> {
  const { data, error } = await supabase
    .from("callsheets")
    .select(columns)
    .eq("shoot_day_id", dayId)
    .order("updated_at", { ascending: false })
    .limit(1)
    .maybeSingle();
  throwOn(error);
  return (data as { id: string; notes: string | null } | null) ?? null;
}

export async function readCallsheetDayShots(projectId: string, dayId: string): Promise<CallsheetDayShot[]> {
  const rowsRead = await supabase
    .from("shoot_day_shots")
    .select("id, shot_id, position, call_time_override, notes")
    .eq("shoot_day_id", dayId)
    .order("position");
  throwOn(rowsRead.error);
  const rows = (rowsRead.data ?? []) as DayShotSource[];
  const callsheet = await latestCallsheet(dayId, "id, notes, updated_at");
  const meta = callsheet ? parseNotes(callsheet.notes).meta : null;
  const overrides: Readonly<Record<string, number>> = meta?.durationOverrides ?? {};
  const scenesRead = await supabase.from("scenes").select("id, name, script_scene_id").eq("project_id", projectId);
  throwOn(scenesRead.error);
  const scenes = (scenesRead.data ?? []) as { id: string; name: string | null; script_scene_id: string | null }[];
  const sceneName = (id: string | null) => scenes.find((scene) => scene.id === id)?.name ?? null;
  const overrideOf = (shotId: string) => (typeof overrides[shotId] === "number" ? overrides[shotId] : null);

  if (rows.length > 0) {
    const shotsRead = await supabase
      .from("shots")
      .select(SHOT_COLUMNS)
      .in(
        "id",
        rows.map((row) => row.shot_id),
      );
    throwOn(shotsRead.error);
    const byId = new Map(((shotsRead.data ?? []) as SetViewShotSource[]).map((shot) => [shot.id, shot]));
    return rows.flatMap((row) => {
      const shot = byId.get(row.shot_id);
      if (!shot) return [];
      return [
        {
          shot,
          row,
          dayShotId: row.id,
          position: row.position,
          override: overrideOf(shot.id),
          sceneName: sceneName(shot.shotlist_scene_id),
        },
      ];
    });
  }
  if (!meta) return [];
  const projectShots = await supabase
    .from("shots")
    .select(`${SHOT_COLUMNS}, scene_id, position`)
    .eq("project_id", projectId)
    .order("position");
  throwOn(projectShots.error);
  const scheduled = getScheduledShots(
    meta,
    (projectShots.data ?? []) as (SetViewShotSource & { scene_id: string | null; position: number })[],
    scenes,
  );
  return scheduled.map((shot, index) => ({
    shot,
    row: null,
    dayShotId: callsheetDayShotId(dayId, shot.id),
    position: index,
    override: overrideOf(shot.id),
    sceneName: sceneName(shot.shotlist_scene_id),
  }));
}

const isRecord = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === "object" && !Array.isArray(value);
const listOf = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

// The call sheet's own schedule when it has one, else the one frozen in its newest version.
async function storedSchedule(callsheet: {
  id: string;
  notes: string | null;
}): Promise<{ raw: unknown[]; sceneShotOrder: Record<string, string[]> }> {
  const meta = parseNotes(callsheet.notes).meta;
  if (meta.schedule.length > 0) return { raw: meta.schedule, sceneShotOrder: meta.sceneShotOrder };
  const versions = await supabase
    .from("callsheet_versions")
    .select("snapshot")
    .eq("callsheet_id", callsheet.id)
    .order("version_number", { ascending: false })
    .limit(1)
    .maybeSingle();
  throwOn(versions.error);
  const snapshot = isRecord(versions.data?.snapshot) ? versions.data.snapshot : {};
  const frozenMeta = isRecord(snapshot.meta) ? snapshot.meta : {};
  const raw = listOf(frozenMeta.schedule).length > 0 ? listOf(frozenMeta.schedule) : listOf(snapshot.schedule);
  return { raw, sceneShotOrder: isRecord(frozenMeta.sceneShotOrder) ? (frozenMeta.sceneShotOrder as Record<string, string[]>) : {} };
}

/** The call sheet's own schedule, else that of its newest published version; empty without either. */
export async function getSetViewSchedule(dayId: string): Promise<SetViewSchedule> {
  const empty: SetViewSchedule = { schedule: [], sceneShotOrder: {} };
  const callsheet = await latestCallsheet(dayId, "id, notes");
  if (!callsheet) return empty;
  const { raw, sceneShotOrder } = await storedSchedule(callsheet);
  if (raw.length === 0) return empty;
  const states = await supabase.from("schedule_block_state").select("block_id, status, started_at, completed_at").eq("shoot_day_id", dayId);
  throwOn(states.error);
  return { schedule: normaliseSchedule(raw, (states.data ?? []) as BlockState[]), sceneShotOrder };
}
