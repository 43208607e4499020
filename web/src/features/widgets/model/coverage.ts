// Shot coverage per scene: how many shots each scene has and how many of them are done, in the
// scene order, with the totals the coverage tracker shows.

export interface CoverageRow {
  sceneId: string;
  sceneName: string;
  totalShots: number;
  completedShots: number;
}

export interface CoverageTotals {
  scenes: number;
  shots: number;
  completed: number;
  percent: number;
}

const isCompleted = (status: string | null | undefined) => status === "completed" || status === "done";

/** One row per scene in the order given, scenes without shots at 0 / 0; shots of no scene count nowhere. */
export function coverageRows(
  scenes: readonly { id: string; name: string | null }[],
  shots: readonly { shotlist_scene_id: string | null; status?: string | null }[],
): CoverageRow[] {
  const counts = new Map<string, { total: number; completed: number }>();
  for (const shot of shots) {
    if (!shot.shotlist_scene_id) continue;
    const count = counts.get(shot.shotlist_scene_id) ?? { total: 0, completed: 0 };
    count.total += 1;
    if (isCompleted(shot.status)) count.completed += 1;
    counts.set(shot.shotlist_scene_id, count);
  }
  return scenes.map((scene) => ({
    sceneId: scene.id,
    sceneName: scene.name ?? "",
    totalShots: counts.get(scene.id)?.total ?? 0,
    completedShots: counts.get(scene.id)?.completed ?? 0,
  }));
}

export function coverageTotals(rows: readonly CoverageRow[]): CoverageTotals {
  const shots = rows.reduce((sum, row) => sum + row.totalShots, 0);
  const completed = rows.reduce((sum, row) => sum + row.completedShots, 0);
  return { scenes: rows.length, shots, completed, percent: shots === 0 ? 0 : Math.round((completed / shots) * 100) };
}

export const COVERAGE_BAR_UNIT_PX = 28;

/** A scene's bar: 28 px per shot, never narrower than 16 px. */
export const coverageBarWidth = (row: CoverageRow) => Math.max(16, row.totalShots * COVERAGE_BAR_UNIT_PX);

export const sceneCountText = (count: number) => `${count} ${count === 1 ? "scene" : "scenes"}`;
