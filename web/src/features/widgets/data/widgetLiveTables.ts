// Which widget queries a change of each project table makes stale. Keys are prefixes, each
// followed by the project id when used.
import type { QueryKey } from "@tanstack/react-query";

const w = (name: string): QueryKey => ["widget", name];
export const COVERAGE_TRACKER_KEY: QueryKey = ["coverage-tracker"];
// The gear feature's technical summary, which the gear-intelligence and power widgets show.
const TECH_SUMMARY_KEY: QueryKey = ["project-tech-summary"];

const COMMON: readonly QueryKey[] = [
  w("shot-completion"),
  w("scene-readiness"),
  w("scene-velocity"),
  w("efficiency-trend"),
  w("tasks"),
  w("crew-status"),
  w("pending-crew"),
  w("equipment-status"),
  w("missing-equipment"),
  w("weather"),
  w("production-countdown"),
  COVERAGE_TRACKER_KEY,
];

export const WIDGET_LIVE_TABLES: ReadonlyArray<readonly [table: string, keys: readonly QueryKey[]]> = [
  ["shots", [...COMMON, w("shoot-days"), w("shooting-order")]],
  ["scenes", COMMON],
  ["script_scenes", [w("scene-readiness"), w("scene-velocity"), w("project-scenes-list")]],
  ["shot_execution_state", [w("efficiency-trend"), w("scene-velocity")]],
  ["shotlist_versions", [COVERAGE_TRACKER_KEY]],
  ["project_crew", [w("crew-status"), w("pending-crew"), w("crew-picker"), w("production-countdown")]],
  [
    "project_equipment",
    [
      w("equipment-status"),
      w("missing-equipment"),
      w("equipment-by-cat"),
      w("lighting-setup"),
      w("production-countdown"),
      w("production-calendar"),
      TECH_SUMMARY_KEY,
    ],
  ],
  ["shoot_days", [w("weather"), w("shoot-days"), w("production-calendar"), w("production-countdown")]],
  ["callsheets", [w("weather"), w("production-calendar"), w("production-countdown")]],
  ["shoot_day_shots", [w("shoot-days"), w("shooting-order"), w("production-calendar")]],
  ["shoot_day_crew", [w("production-calendar")]],
  ["project_tasks", [w("tasks"), w("production-calendar")]],
  ["project_contacts", [w("key-contacts")]],
];

/** The keys of one table, each completed by the project id. */
export function liveKeysFor(keys: readonly QueryKey[], projectId: string): QueryKey[] {
  return keys.map((key) => [...key, projectId]);
}
