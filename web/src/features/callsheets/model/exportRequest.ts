// The data of a call sheet's structured PDF export: which parts of the sheet the user chose, read
// from its row, planning record, people and shot list into the shape the "callsheet" template reads.
import type { TimeFormat } from "@/lib/time/timeFormat";
import { computeScheduleStartTimes, DEFAULT_CALL_TIME, parseScheduleMinutes } from "@/features/schedule/model/scheduleTiming";

import type { CallsheetMeta, CallsheetScheduleItem } from "./callsheetMeta";
import { groupShotsByScene } from "./scheduledShots";

export const EXPORT_SECTIONS = [
  { id: "full", label: "Full callsheet" },
  { id: "schedule", label: "Schedule only" },
  { id: "crew", label: "Crew list" },
  { id: "talent", label: "Talent list" },
] as const;

export type ExportSection = (typeof EXPORT_SECTIONS)[number]["id"];
export type ScheduleDetailLevel = "simple" | "detailed";

export interface ExportChoice {
  sections: ReadonlySet<ExportSection>;
  detailLevel: ScheduleDetailLevel;
}

/** The detail level box belongs to a schedule-only export. */
export const schedulesAlone = (sections: ReadonlySet<ExportSection>) => sections.has("schedule") && !sections.has("full");

interface ExportShot {
  id: string;
  shot_number: string | null;
  description: string | null;
  type: string | null;
  duration: string | number | null;
  shotlist_scene_id: string | null;
  position: number | null;
  lens: string | null;
  movement: string | null;
  angle: string | null;
  camera: string | null;
  cast_members: string | null;
}

interface ExportScene {
  id: string;
  name: string;
  setting: string | null;
  time_of_day: string | null;
  location_name: string | null;
}

export interface CallsheetExportSources {
  projectTitle: string | null;
  dialogTitle: string;
  callsheet: { title: string | null; general_call_time: string | null; location_name: string | null; address: string | null };
  meta: CallsheetMeta;
  shootDayDate: string | null;
  crew: readonly { id: string; name: string; role: string | null; phone: string | null; email: string | null }[];
  cast: readonly { id: string; character_name: string | null; actor_name: string | null; phone: string | null; email: string | null }[];
  shots: readonly ExportShot[];
  scenes: readonly ExportScene[];
  weather: unknown;
  exportDate: string;
  exportedBy: string;
  timeFormat: TimeFormat;
}

const orEmpty = (value: string | null | undefined) => value ?? "";

/** Each shot-list scene's shots by position; shots of no shot-list scene are left out. */
function shotsByScene(shots: readonly ExportShot[]) {
  return groupShotsByScene(shots, []);
}

/** A shot as the document lists it; its length is the sheet's override, else its own. */
const shotEntry = (shot: ExportShot, overrides: Readonly<Record<string, number>>) => ({
  id: shot.id,
  shotNumber: shot.shot_number,
  shot_number: shot.shot_number,
  position: shot.position,
  description: shot.description,
  type: shot.type,
  duration: shot.duration,
  lens: shot.lens,
  movement: shot.movement,
  angle: shot.angle,
  camera: shot.camera,
  cast_members: shot.cast_members,
  durationMinutes: overrides[shot.id] ?? parseScheduleMinutes(shot.duration),
});

/**
 * The schedule as planned, each item with the start and length the sheet shows for it, so the
 * document prints the same times as the sheet without timing the day a second time.
 */
function timedSchedule(sources: CallsheetExportSources, grouped: ReadonlyMap<string, ExportShot[]>) {
  return computeScheduleStartTimes<CallsheetScheduleItem>(
    sources.meta.schedule,
    sources.callsheet.general_call_time || DEFAULT_CALL_TIME,
    Object.fromEntries(grouped),
    sources.meta.durationOverrides,
    { timeFormat: sources.timeFormat },
  );
}

export function buildCallsheetExportData(sources: CallsheetExportSources, choice: ExportChoice): Record<string, unknown> {
  const { meta, callsheet } = sources;
  const full = choice.sections.has("full");
  const withSchedule = full || choice.sections.has("schedule");
  const withCrew = full || choice.sections.has("crew");
  const withTalent = full || choice.sections.has("talent");
  const overrides = new Map(meta.crewOverrides.map((override) => [override.crewId, override]));
  const castById = new Map(sources.cast.map((member) => [member.id, member]));
  const grouped = shotsByScene(sources.shots);

  const crew = withCrew
    ? sources.crew.flatMap((member) => {
        const override = overrides.get(member.id);
        if (override?.included === false) return [];
        return [
          {
            name: member.name,
            role: orEmpty(member.role),
            department: orEmpty(member.role),
            phone: orEmpty(member.phone),
            email: orEmpty(member.email),
            callTime: override?.callTime ?? "",
          },
        ];
      })
    : [];
  const talent = withTalent
    ? meta.talentCalls.flatMap((call) => {
        const member = castById.get(call.castId);
        if (!member) return [];
        return [
          {
            characterName: orEmpty(member.character_name),
            actorName: orEmpty(member.actor_name),
            phone: orEmpty(member.phone),
            email: orEmpty(member.email),
            callTime: orEmpty(call.callTime),
            pickupTime: orEmpty(call.pickupTime),
            hmuTime: orEmpty(call.hmuTime),
            status: orEmpty(call.status),
          },
        ];
      })
    : [];

  return {
    project: { name: sources.projectTitle?.trim() || "Untitled Project" },
    callsheet: {
      title: callsheet.title || sources.dialogTitle,
      generalCallTime: orEmpty(callsheet.general_call_time),
      locationName: orEmpty(callsheet.location_name),
      address: orEmpty(callsheet.address),
      shootDayDate: sources.shootDayDate,
    },
    ...(schedulesAlone(choice.sections) ? { schedulePdfDetailLevel: choice.detailLevel } : {}),
    meta: {
      dayNumber: meta.dayNumber,
      totalDays: meta.totalDays,
      announcements: meta.announcements,
      walkieChannels: meta.walkieChannels,
      durationOverrides: meta.durationOverrides,
      sceneShotOrder: meta.sceneShotOrder,
      scheduleDisplayFields: meta.scheduleDisplayFields,
      showShotsInSchedule: meta.showShotsInSchedule,
      scheduleShareAsScenesOnly: meta.scheduleShareAsScenesOnly,
    },
    schedule: withSchedule ? timedSchedule(sources, grouped) : [],
    shotsByScene: Object.fromEntries([...grouped].map(([sceneId, group]) => [sceneId, group.map((shot) => shotEntry(shot, meta.durationOverrides))])),
    sceneMap: Object.fromEntries(
      sources.scenes.map((scene) => [
        scene.id,
        { name: scene.name, setting: scene.setting, timeOfDay: scene.time_of_day, location: scene.location_name },
      ]),
    ),
    weather: sources.weather ?? null,
    crew,
    talent,
    exportDate: sources.exportDate,
    exportedBy: sources.exportedBy,
  };
}
