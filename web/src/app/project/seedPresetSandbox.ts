// Writes the sandbox's sample project into the query cache under the keys the project pages and
// overview widgets read, so they show it as if it had loaded. Nothing of it reaches the backend.
import type { QueryClient, QueryKey } from "@tanstack/react-query";
import { format, startOfMonth } from "date-fns";

import { PRESET_PROJECT_ID as P } from "@/lib/preset/presetProject";
import { buildPresetSandboxSample, SANDBOX_OWNER, SANDBOX_VERSION_ID as V } from "./presetSandboxSample";
import { presetSandboxWidgetEntries } from "./presetSandboxWidgets";

const CREW_PER_DAY = 6;

/** Every cache entry of the sandbox, in the order it is written. */
export function presetSandboxEntries(now: Date): [QueryKey, unknown][] {
  const sample = buildPresetSandboxSample(now);
  const { project, scenes, shots, cast, crew, equipment, shootDays, callsheets, finance, tasks } = sample;
  const completed = shots.filter((shot) => shot.status === "completed").length;
  const shotsOfScene = (sceneId: string) => shots.filter((shot) => shot.scene_id === sceneId).length;
  const payOf = (id: string, name: string, role: string, rate: number, currency: string) => ({
    id,
    name,
    role,
    pay_rate: rate,
    pay_rate_unit: "day",
    pay_rate_currency: currency,
  });

  return [
    [["project", P], project],
    [["projects", SANDBOX_OWNER], [project]],
    [["layout_blocks", P, "project_overview"], sample.overviewBlocks],
    [["shotlist-scenes", P, V], scenes],
    [["scenes", P], scenes],
    [["shotlist-shots", P, V], shots],
    [["shots", P], shots],
    [["project-cast", P], cast],
    [["cast-overview", P], cast],
    [["project-crew", P], crew],
    [["crew-overview", P], crew],
    [["project-equipment", P], equipment],
    [["gear-summary", P], { total: equipment.length, confirmed: equipment.length }],
    [["callsheets", P], callsheets],
    ...callsheets.flatMap((sheet): [QueryKey, unknown][] => [
      [["callsheet-versions", sheet.id], []],
      [["callsheet-shares", sheet.id], []],
    ]),
    [["shoot-days", P], shootDays],
    ...shootDays.map((shootDay): [QueryKey, unknown] => [["shoot-day-detail", shootDay.id], shootDay]),
    [["project-crew-callsheet", P], crew.map(({ id, name, role, status, email, phone }) => ({ id, name, role, status, email, phone }))],
    [["project-cast-callsheet", P], cast.map(({ id, character_name, actor_name, email }) => ({ id, character_name, actor_name, email }))],
    [
      ["callsheet-schedule-shots", P],
      shots.map(({ id, position, scene_id, shotlist_scene_id }) => ({ id, position, scene_id, shotlist_scene_id })),
    ],
    [["finance", P, "settings"], finance.settings],
    [["finance", P, "rates"], finance.rates],
    [["finance", P, "lines"], finance.lines],
    [["finance", P, "payments"], finance.payments],
    [["finance", P, "departments"], finance.departments],
    [["finance", P, "shoot_day_crew"], finance.shootDayCrew],
    [["finance", P, "callsheets_status"], finance.callsheetsStatus],
    [["finance-people-crew", P], crew.map((m) => payOf(m.id, m.name, m.role, m.day_rate, m.day_rate_currency))],
    [["finance-people-cast", P], cast.map((m) => payOf(m.id, m.actor_name, m.character_name, m.day_rate, m.day_rate_currency))],
    [["project-tasks", P], tasks],
    [["tasks", P], tasks],
    [
      ["widget", "production-calendar", P],
      {
        shootDayMap: Object.fromEntries(
          shootDays.map((d) => [d.date, { id: d.id, date: d.date, label: d.label, crewCount: CREW_PER_DAY, shotCount: shots.length }]),
        ),
        callsheetByDay: Object.fromEntries(callsheets.map((sheet) => [sheet.shoot_day_id, sheet.id])),
        gearPickups: {},
        defaultMonth: format(startOfMonth(now), "yyyy-MM-dd"),
        tasks,
      },
    ],
    [
      ["widget", "shot-completion", P],
      { total_shots: shots.length, completed_shots: completed, completion_percent: Math.round((completed / shots.length) * 100) },
    ],
    [
      ["widget", "scene-readiness", P],
      scenes.map((scene) => {
        const shotCount = shotsOfScene(scene.id);
        const hasDuration = scene.estimated_duration !== null;
        return {
          scene_number: scene.scene_number,
          heading: scene.name,
          shot_count: shotCount,
          has_duration: hasDuration,
          is_ready: shotCount > 0 && hasDuration,
        };
      }),
    ],
    ...presetSandboxWidgetEntries(sample, now),
    [["shot-custom-fields", P], []],
    [["people-custom-fields", P], []],
    [["project-collaborators", P], []],
    [["project-invites", P], []],
    [["project-owner", P], SANDBOX_OWNER],
  ];
}

export function seedPresetSandbox(queryClient: QueryClient, now: Date = new Date()): void {
  for (const [key, value] of presetSandboxEntries(now)) queryClient.setQueryData(key, value);
}
