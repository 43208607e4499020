// The schedule's rows and the changes that moves make to them, as pure steps: the page applies them
// to its cache at once and the day functions make the same change on the backend.

export interface StripRow {
  project_id: string;
  shoot_day_id: string;
  scene_id: string;
  order_index: number;
  duration_override: number | null;
}

export interface DayShotRow {
  id: string;
  shoot_day_id: string;
  shot_id: string;
  position: number;
  call_time_override: string | null;
  notes: string | null;
  duration_override: number | null;
}

export interface EventRow {
  id: string;
  project_id: string;
  shoot_day_id: string;
  kind: string;
  label: string;
  duration_minutes: number | null;
  order_index: number;
  notes: string | null;
  color: string | null;
  icon_id: string | null;
}

export interface ShotRef {
  id: string;
  shotlist_scene_id: string | null;
  position?: number | null;
}

export const STRIP_COLUMNS = "project_id, shoot_day_id, scene_id, order_index, duration_override";
export const DAY_SHOT_COLUMNS = "id, shoot_day_id, shot_id, position, call_time_override, notes, duration_override";
export const EVENT_COLUMNS = "id, project_id, shoot_day_id, kind, label, duration_minutes, order_index, notes, color, icon_id";

const highest = (values: number[]) => (values.length === 0 ? -1 : Math.max(...values));
const nextPosition = (rows: readonly DayShotRow[], dayId: string) =>
  highest(rows.filter((r) => r.shoot_day_id === dayId).map((r) => r.position)) + 1;
const nextStripIndex = (strips: readonly StripRow[], dayId: string) =>
  highest(strips.filter((s) => s.shoot_day_id === dayId).map((s) => s.order_index)) + 1;

const emptyRow = (id: string, dayId: string, shotId: string, position: number): DayShotRow => ({
  id,
  shoot_day_id: dayId,
  shot_id: shotId,
  position,
  call_time_override: null,
  notes: null,
  duration_override: null,
});

/** The scene's shots that are on no day, in shot-list order. */
export function unscheduledSceneShots<S extends ShotRef>(input: {
  sceneId: string;
  shots: readonly S[];
  assignments: readonly { shot_id: string }[];
}): S[] {
  const scheduled = new Set(input.assignments.map((row) => row.shot_id));
  return input.shots
    .filter((shot) => shot.shotlist_scene_id === input.sceneId && !scheduled.has(shot.id))
    .sort((a, b) => (a.position ?? 0) - (b.position ?? 0));
}

/** Strips of each day by their order. */
export function groupStripsByDay<T extends { shoot_day_id: string; order_index: number }>(strips: readonly T[]): Record<string, T[]> {
  const byDay: Record<string, T[]> = {};
  for (const strip of strips) (byDay[strip.shoot_day_id] ??= []).push(strip);
  for (const day of Object.values(byDay)) day.sort((a, b) => a.order_index - b.order_index);
  return byDay;
}

function renumberDay(strips: StripRow[], dayId: string): StripRow[] {
  const day = strips.filter((s) => s.shoot_day_id === dayId).sort((a, b) => a.order_index - b.order_index);
  const index = new Map(day.map((strip, i) => [strip.scene_id, i]));
  return strips.map((s) => (s.shoot_day_id === dayId ? { ...s, order_index: index.get(s.scene_id) as number } : s));
}

export function addSceneStep(
  state: { strips: StripRow[]; assignments: DayShotRow[] },
  input: { projectId: string; dayId: string; sceneId: string; shots: readonly ShotRef[] },
) {
  if (state.strips.some((s) => s.shoot_day_id === input.dayId && s.scene_id === input.sceneId)) return state;
  const strip: StripRow = {
    project_id: input.projectId,
    shoot_day_id: input.dayId,
    scene_id: input.sceneId,
    order_index: nextStripIndex(state.strips, input.dayId),
    duration_override: null,
  };
  const base = nextPosition(state.assignments, input.dayId);
  const added = unscheduledSceneShots({ sceneId: input.sceneId, shots: input.shots, assignments: state.assignments }).map((shot, i) =>
    emptyRow(`optimistic-${input.dayId}-${shot.id}`, input.dayId, shot.id, base + i),
  );
  return { strips: [...state.strips, strip], assignments: [...state.assignments, ...added] };
}

export function removeSceneStep(strips: StripRow[], dayId: string, sceneId: string): StripRow[] {
  return renumberDay(
    strips.filter((s) => !(s.shoot_day_id === dayId && s.scene_id === sceneId)),
    dayId,
  );
}

export function moveSceneStep(
  strips: StripRow[],
  input: { sceneId: string; fromDayId: string; toDayId: string; toIndex: number },
): StripRow[] {
  const moving = strips.find(
    (s) => s.scene_id === input.sceneId && (s.shoot_day_id === input.fromDayId || s.shoot_day_id === input.toDayId),
  );
  const rest = renumberDay(
    strips.filter((s) => !(s.scene_id === input.sceneId && (s.shoot_day_id === input.fromDayId || s.shoot_day_id === input.toDayId))),
    input.fromDayId,
  );
  const target = rest.filter((s) => s.shoot_day_id === input.toDayId).sort((a, b) => a.order_index - b.order_index);
  const at = Math.min(Math.max(input.toIndex, 0), target.length);
  const placed: StripRow = {
    project_id: moving?.project_id ?? target[0]?.project_id ?? "",
    shoot_day_id: input.toDayId,
    scene_id: input.sceneId,
    order_index: 0,
    duration_override: moving?.duration_override ?? null,
  };
  const ordered = [...target.slice(0, at), placed, ...target.slice(at)].map((s, i) => ({ ...s, order_index: i }));
  return [...rest.filter((s) => s.shoot_day_id !== input.toDayId), ...ordered];
}

function ensureStrip(strips: StripRow[], projectId: string, dayId: string, sceneId: string | null): StripRow[] {
  if (sceneId === null || strips.some((s) => s.shoot_day_id === dayId && s.scene_id === sceneId)) return strips;
  return [
    ...strips,
    { project_id: projectId, shoot_day_id: dayId, scene_id: sceneId, order_index: nextStripIndex(strips, dayId), duration_override: null },
  ];
}

export function moveShotStep(
  state: { strips: StripRow[]; assignments: DayShotRow[] },
  input: { projectId: string; shot: ShotRef; fromDayId: string; toDayId: string; shots: readonly ShotRef[] },
) {
  if (input.fromDayId === input.toDayId) return state;
  const { shot } = input;
  const onTarget = state.assignments.some((r) => r.shoot_day_id === input.toDayId && r.shot_id === shot.id);
  const position = nextPosition(state.assignments, input.toDayId);
  const assignments = onTarget
    ? state.assignments.filter((r) => !(r.shoot_day_id === input.fromDayId && r.shot_id === shot.id))
    : state.assignments.map((r) =>
        r.shoot_day_id === input.fromDayId && r.shot_id === shot.id ? { ...r, shoot_day_id: input.toDayId, position } : r,
      );
  let strips = ensureStrip(state.strips, input.projectId, input.toDayId, shot.shotlist_scene_id);
  if (shot.shotlist_scene_id !== null) {
    const sceneOf = new Map(input.shots.map((s) => [s.id, s.shotlist_scene_id]));
    const left = assignments.some((r) => r.shoot_day_id === input.fromDayId && sceneOf.get(r.shot_id) === shot.shotlist_scene_id);
    if (!left) strips = strips.filter((s) => !(s.shoot_day_id === input.fromDayId && s.scene_id === shot.shotlist_scene_id));
  }
  return { strips, assignments };
}

export function copyShotStep(
  state: { strips: StripRow[]; assignments: DayShotRow[] },
  input: { projectId: string; shot: ShotRef; toDayId: string },
) {
  if (state.assignments.some((r) => r.shoot_day_id === input.toDayId && r.shot_id === input.shot.id)) return state;
  const row = emptyRow(
    `optimistic-copy-${input.toDayId}-${input.shot.id}`,
    input.toDayId,
    input.shot.id,
    nextPosition(state.assignments, input.toDayId),
  );
  return {
    strips: ensureStrip(state.strips, input.projectId, input.toDayId, input.shot.shotlist_scene_id),
    assignments: [...state.assignments, row],
  };
}

export const UNSCHEDULED_COLUMN = "";

/** The columns after dropping the shots at the index of the target column (null: the unscheduled one). */
export function planShotMove(input: {
  shotIds: readonly string[];
  toDayId: string | null;
  toIndex: number;
  dayShotMap: Readonly<Record<string, readonly string[]>>;
}) {
  const moved = new Set(input.shotIds);
  const target = input.toDayId ?? UNSCHEDULED_COLUMN;
  const columns: Record<string, string[]> = {};
  const affected = new Set<string>([target]);
  for (const [column, ids] of Object.entries(input.dayShotMap)) {
    if (ids.some((id) => moved.has(id))) affected.add(column);
    columns[column] = ids.filter((id) => !moved.has(id));
  }
  const into = columns[target] ?? [];
  const at = Math.min(Math.max(input.toIndex, 0), into.length);
  columns[target] = [...into.slice(0, at), ...input.shotIds, ...into.slice(at)];
  return { columns, affected: [...affected] };
}

/** The cached rows implied by the new columns: positions 0, 1, 2 ... per day, overrides kept per shot. */
export function rowsForColumns(
  previous: readonly DayShotRow[],
  columns: Readonly<Record<string, readonly string[]>>,
  affected: readonly string[],
): DayShotRow[] {
  const kept = previous.filter((row) => !affected.includes(row.shoot_day_id));
  const byShot = new Map(previous.map((row) => [row.shot_id, row]));
  const moved = affected
    .filter((column) => column !== UNSCHEDULED_COLUMN)
    .flatMap((dayId) =>
      (columns[dayId] ?? []).map((shotId, position): DayShotRow => {
        const own = previous.find((row) => row.shoot_day_id === dayId && row.shot_id === shotId) ?? byShot.get(shotId);
        return { ...(own ?? emptyRow(`optimistic-${shotId}`, dayId, shotId, position)), shoot_day_id: dayId, shot_id: shotId, position };
      }),
    );
  const unscheduled = new Set(affected.includes(UNSCHEDULED_COLUMN) ? (columns[UNSCHEDULED_COLUMN] ?? []) : []);
  return [...kept.filter((row) => !unscheduled.has(row.shot_id)), ...moved];
}

/** The scene's shots on the day in a new order, each taking the next of the slots they held. */
export function reorderInSceneRows(
  rows: readonly { shot_id: string; position: number }[],
  orderedShotIds: readonly string[],
): { shot_id: string; position: number }[] {
  const positions = rows.map((row) => row.position).sort((a, b) => a - b);
  if (positions.length !== orderedShotIds.length) {
    throw new Error(`reorderShotsInScene: scene has ${positions.length} shots on day, got ${orderedShotIds.length} ids`);
  }
  return orderedShotIds.map((shot_id, k) => ({ shot_id, position: positions[k] as number }));
}

export type TimelineItem = { kind: "scene"; id: string } | { kind: "event"; id: string };

/** The day's whole timeline with its strips in the new scene order, each event keeping its place. */
export function timelineWithSceneOrder(
  strips: readonly { scene_id: string; order_index: number }[],
  events: readonly { id: string; order_index: number }[],
  orderedSceneIds: readonly string[],
): TimelineItem[] {
  const items = [
    ...strips.map((s) => ({ kind: "scene" as const, id: s.scene_id, at: s.order_index, rank: 0 })),
    ...events.map((e) => ({ kind: "event" as const, id: e.id, at: e.order_index, rank: 1 })),
  ].sort((a, b) => a.at - b.at || a.rank - b.rank);
  const listed = orderedSceneIds.filter((id) => strips.some((s) => s.scene_id === id));
  const rest = items.filter((item) => item.kind === "scene" && !listed.includes(item.id)).map((item) => item.id);
  const scenes = [...listed, ...rest];
  let next = 0;
  return items.map((item) => (item.kind === "event" ? { kind: "event", id: item.id } : { kind: "scene", id: scenes[next++] ?? item.id }));
}

/** The order_index of every listed item: its place in the list. */
export function indexTimeline<T extends { order_index: number }>(
  rows: readonly T[],
  items: readonly TimelineItem[],
  kind: TimelineItem["kind"],
  idOf: (row: T) => string,
): T[] {
  const place = new Map(items.filter((item) => item.kind === kind).map((item) => [item.id, items.indexOf(item)]));
  return rows.map((row) => (place.has(idOf(row)) ? { ...row, order_index: place.get(idOf(row)) as number } : row));
}

/** A per-day duration override: whole minutes above 0, otherwise none. */
export const durationOverrideValue = (minutes: unknown) => (typeof minutes === "number" && minutes > 0 ? Math.round(minutes) : null);
