// The rows of the Gantt view: scheduled shots grouped by scene in scene order, shots without a
// scene after them, and the unscheduled shots last; plus the remembered width of its shot pane.

export const GANTT_LEFT_WIDTH_KEY = "schedule:timeline:leftWidth";
export const GANTT_LEFT_MIN = 200;
export const GANTT_LEFT_MAX = 500;
export const GANTT_LEFT_DEFAULT = 300;

export const NO_SCENE_GROUP = "no-scene";
export const UNSCHEDULED_GROUP = "unscheduled";

export interface GanttShot {
  id: string;
  shotlist_scene_id: string | null;
}

export interface GanttGroup<S extends GanttShot> {
  key: string;
  label: string;
  sceneId: string | null;
  shots: S[];
}

export type GanttRow<S extends GanttShot> =
  | { kind: "group"; key: string; label: string; sceneId: string | null; count: number; collapsed: boolean }
  | { kind: "shot"; key: string; shot: S; groupKey: string };

/** The groups in order; empty groups are left out. `shots` are in shot-list order. */
export function ganttGroups<S extends GanttShot>(input: {
  scenes: readonly { id: string; name: string }[];
  shots: readonly S[];
  shotDayMap: ReadonlyMap<string, string | null>;
}): GanttGroup<S>[] {
  const scheduled = input.shots.filter((shot) => (input.shotDayMap.get(shot.id) ?? null) !== null);
  const unscheduled = input.shots.filter((shot) => (input.shotDayMap.get(shot.id) ?? null) === null);
  const known = new Set(input.scenes.map((scene) => scene.id));
  const groups: GanttGroup<S>[] = input.scenes.map((scene) => ({
    key: `scene:${scene.id}`,
    label: scene.name,
    sceneId: scene.id,
    shots: scheduled.filter((shot) => shot.shotlist_scene_id === scene.id),
  }));
  groups.push({
    key: NO_SCENE_GROUP,
    label: "No scene",
    sceneId: null,
    shots: scheduled.filter((shot) => shot.shotlist_scene_id === null || !known.has(shot.shotlist_scene_id)),
  });
  groups.push({ key: UNSCHEDULED_GROUP, label: "Unscheduled", sceneId: null, shots: unscheduled });
  return groups.filter((group) => group.shots.length > 0);
}

/** Header rows and, for open groups, their shot rows. */
export function ganttRows<S extends GanttShot>(groups: readonly GanttGroup<S>[], collapsed: ReadonlySet<string>): GanttRow<S>[] {
  return groups.flatMap((group): GanttRow<S>[] => {
    const closed = collapsed.has(group.key);
    const header: GanttRow<S> = {
      kind: "group",
      key: group.key,
      label: group.label,
      sceneId: group.sceneId,
      count: group.shots.length,
      collapsed: closed,
    };
    if (closed) return [header];
    return [header, ...group.shots.map((shot): GanttRow<S> => ({ kind: "shot", key: shot.id, shot, groupKey: group.key }))];
  });
}

export const clampLeftWidth = (width: number) => Math.min(GANTT_LEFT_MAX, Math.max(GANTT_LEFT_MIN, Math.round(width)));

/** The stored width when it is a number within bounds, else the default. */
export function storedLeftWidth(text: string | null): number {
  if (text === null || text.trim() === "") return GANTT_LEFT_DEFAULT;
  const width = Number(text);
  return Number.isFinite(width) && width >= GANTT_LEFT_MIN && width <= GANTT_LEFT_MAX ? width : GANTT_LEFT_DEFAULT;
}

/** Whether the yyyy-mm-dd date is the local calendar day of `now`. */
export function isToday(date: Date | null, now: Date): boolean {
  return (
    date !== null && date.getFullYear() === now.getFullYear() && date.getMonth() === now.getMonth() && date.getDate() === now.getDate()
  );
}
