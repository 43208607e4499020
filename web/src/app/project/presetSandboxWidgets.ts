// The overview widgets' cache entries for the sandbox's sample project, counted from the sample
// with the widgets' own rules, so each widget shows the sample instead of its empty state.
import type { QueryKey } from "@tanstack/react-query";

import { coverageRows } from "@/features/widgets/model/coverage";
import { configuredShots } from "@/features/widgets/model/crewGear";
import { daysUntilStart, overallReadiness, readinessSignals } from "@/features/widgets/model/progress";
import { shootingOrderDays } from "@/features/widgets/model/schedule";
import { PRESET_PROJECT_ID as P } from "@/lib/preset/presetProject";
import type { PresetSandboxSample } from "./presetSandboxSample";

const widget = (name: string, ...extra: unknown[]): QueryKey => ["widget", name, P, ...extra];

function crewStatus(crew: PresetSandboxSample["crew"]) {
  const roles = new Map<string, { role: string; count: number; confirmed: number }>();
  for (const member of crew) {
    const role = roles.get(member.department) ?? { role: member.department, count: 0, confirmed: 0 };
    role.count += 1;
    if (member.status === "confirmed") role.confirmed += 1;
    roles.set(member.department, role);
  }
  return {
    total: crew.length,
    confirmed: crew.filter((m) => m.status === "confirmed").length,
    by_role: [...roles.values()].sort((a, b) => b.count - a.count || a.role.localeCompare(b.role)),
  };
}

export function presetSandboxWidgetEntries(sample: PresetSandboxSample, now: Date): [QueryKey, unknown][] {
  const { project, scenes, shots, crew, equipment, shootDays, callsheets, tasks } = sample;
  const byCategory = [...equipment].sort((a, b) => a.category.localeCompare(b.category));
  const days = shootDays.map((day) => ({ ...day, notes: null, shoot_day_shots: [], widget_schedule: [] }));
  const signals = readinessSignals({ shots, crew, equipment, callsheets });
  return [
    [widget("crew-status"), crewStatus(crew)],
    [widget("pending-crew"), crew.filter((m) => m.status === "pending")],
    [widget("key-contacts"), []],
    [widget("missing-equipment"), byCategory.filter((item) => item.status === "missing" || item.status === "needed")],
    [widget("equipment-by-cat"), byCategory],
    [widget("lighting-setup"), equipment.filter((item) => item.category === "lighting").sort((a, b) => a.name.localeCompare(b.name))],
    [
      widget("equipment-status"),
      { total: equipment.length, confirmed: equipment.filter((i) => i.status === "confirmed" || i.status === "ready").length },
    ],
    [
      widget("camera-lens"),
      configuredShots(shots.map(({ id, shot_number, camera, lens }) => ({ id, shot_number, camera, lens: lens ?? null }))).sort((a, b) =>
        (a.shot_number ?? "").localeCompare(b.shot_number ?? ""),
      ),
    ],
    [widget("shoot-days"), days],
    [widget("shooting-order"), shootingOrderDays(days)],
    [widget("tasks"), tasks],
    [["coverage-tracker", P, "active"], coverageRows(scenes, shots)],
    [
      widget("production-countdown"),
      {
        startDate: project.start_date ?? shootDays[0]?.date ?? null,
        daysUntil: daysUntilStart(project.start_date ?? shootDays[0]?.date, now),
        signals,
        overallReadiness: overallReadiness(signals),
      },
    ],
  ];
}
