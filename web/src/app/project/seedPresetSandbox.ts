// Writes the sandbox's sample project into the query cache under the keys the project pages and
// overview widgets read, so they show it as if it had loaded. Nothing of it reaches the backend.
import type { QueryClient, QueryKey } from "@tanstack/react-query";
import { addDays, format, startOfMonth } from "date-fns";

import { PRESET_PROJECT_ID as P } from "@/lib/preset/presetProject";
import { buildPresetSandboxSample, SANDBOX_OWNER, SANDBOX_VERSION_ID as V, type PresetSandboxSample } from "./presetSandboxSample";
import { presetSandboxWidgetEntries } from "./presetSandboxWidgets";

const CREW_PER_DAY = 6;
const PICKUP_WINDOW_DAYS = 14;

type SampleGear = PresetSandboxSample["equipment"][number];

function countBy<K extends string>(items: readonly SampleGear[], key: (item: SampleGear) => K) {
  const counts = new Map<K, { count: number; qty: number }>();
  for (const item of items) {
    const entry = counts.get(key(item)) ?? { count: 0, qty: 0 };
    counts.set(key(item), { count: entry.count + 1, qty: entry.qty + item.quantity });
  }
  return [...counts].sort(([a], [b]) => a.localeCompare(b));
}

// The gear summary of the sample, in the shape the backend answers for a real project.
function gearSummaryOf(equipment: readonly SampleGear[], now: Date) {
  const today = format(now, "yyyy-MM-dd");
  const windowEnd = format(addDays(now, PICKUP_WINDOW_DAYS), "yyyy-MM-dd");
  return {
    total_items: equipment.length,
    total_quantity: equipment.reduce((sum, item) => sum + item.quantity, 0),
    next_pickups: equipment
      .filter((item) => item.pickup_date !== null && item.pickup_date >= today && item.pickup_date <= windowEnd)
      .map(({ id, name, pickup_date }) => ({ id, name, pickup_date })),
    overdue_dropoffs: equipment
      .filter((item) => item.dropoff_date !== null && item.dropoff_date < today)
      .map(({ id, name, dropoff_date }) => ({ id, name, dropoff_date })),
    by_department: countBy(equipment, (item) => item.category).map(([department, { count, qty }]) => ({ department, count, qty })),
    by_urgency: countBy(equipment, (item) => item.urgency).map(([urgency, { count }]) => ({ urgency, count })),
  };
}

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
    [["gear-summary", P], gearSummaryOf(equipment, now)],
    [["project-tech-summary", P], sample.gearTechSummary],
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
