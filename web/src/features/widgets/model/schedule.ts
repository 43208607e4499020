// The schedule and task widgets' shaping: day headings, the scheduled shots of a day, shooting
// order grouped into scene runs, the call-sheet widget's day choice and the task lists.

export interface CallsheetTitleRow {
  id: string;
  shoot_day_id: string | null;
  title: string | null;
  created_at: string;
}

function newestSheetOfDay<T extends CallsheetTitleRow>(dayId: string, sheets: readonly T[]): T | null {
  let newest: T | null = null;
  for (const sheet of sheets) {
    if (sheet.shoot_day_id === dayId && (!newest || sheet.created_at > newest.created_at)) newest = sheet;
  }
  return newest;
}

export function latestCallsheetTitle(dayId: string, sheets: readonly CallsheetTitleRow[]): string | null {
  const title = newestSheetOfDay(dayId, sheets)?.title?.trim();
  return title ? title : null;
}

export const latestCallsheetId = (dayId: string, sheets: readonly CallsheetTitleRow[]) => newestSheetOfDay(dayId, sheets)?.id ?? null;

export function shootDayHeading(index: number, callsheetTitle: string | null, label: string | null | undefined): string {
  const name = callsheetTitle || label?.trim() || `Shoot day ${index}`;
  return `DAY ${index} · ${name}`;
}

export interface WidgetScheduleEntry {
  position: number;
  shot_number: string | null;
  description: string | null;
  scene_name: string | null;
}

const cut = (text: string, max: number) => (text.length > max ? `${text.slice(0, max)}\u2026` : text);

export function scheduleEntryLabel(entry: WidgetScheduleEntry, index: number): string {
  const number = entry.shot_number?.trim();
  if (number) return `Shot ${number}`;
  const scene = entry.scene_name?.trim();
  if (scene) return scene;
  const description = entry.description?.trim();
  if (description) return cut(description, 80);
  return `Shot ${index + 1}`;
}

type OneOrMany<T> = T | readonly T[] | null | undefined;
const firstOf = <T>(value: OneOrMany<T>): T | null =>
  Array.isArray(value) ? (value[0] ?? null) : ((value as T | null | undefined) ?? null);

export interface ScheduledShotRow {
  position: number | null;
  shot: OneOrMany<{
    id: string;
    shot_number: string | null;
    description: string | null;
    status: string | null;
    scene: OneOrMany<{
      id: string;
      name: string | null;
      script_scene: OneOrMany<{ id: string; scene_number: string | null; heading: string | null }>;
    }>;
  }>;
}

const byPosition = <T extends { position: number | null }>(rows: readonly T[]) =>
  [...rows].sort((a, b) => (a.position ?? 0) - (b.position ?? 0));

export function widgetSchedule(rows: readonly ScheduledShotRow[]): WidgetScheduleEntry[] {
  return byPosition(rows).flatMap((row) => {
    const shot = firstOf(row.shot);
    if (!shot) return [];
    return [
      {
        position: row.position ?? 0,
        shot_number: shot.shot_number,
        description: shot.description,
        scene_name: firstOf(shot.scene)?.name ?? null,
      },
    ];
  });
}

/** Distinct scene names among a day's entries, blanks left out. */
export const sceneCountOf = (entries: readonly WidgetScheduleEntry[]) =>
  new Set(entries.map((e) => e.scene_name?.trim()).filter((name): name is string => !!name)).size;

export interface ShootingOrderShot {
  shotId: string;
  shotNumber: string | null;
  description: string | null;
  status: string;
}

export interface ShootingOrderScene {
  sceneId: string;
  sceneNumber: string;
  heading: string;
  orderIndex: number;
  shots: ShootingOrderShot[];
}

export interface ShootingOrderDay {
  dayId: string;
  dayNumber: number;
  date: string;
  scenes: ShootingOrderScene[];
}

/** Consecutive shots of one scene form a group; a scene that comes back after another starts a new one. */
export function shootingOrderDays(
  days: readonly { id: string; date: string; shoot_day_shots: readonly ScheduledShotRow[] }[],
): ShootingOrderDay[] {
  return days.map((day, dayIndex) => {
    const scenes: ShootingOrderScene[] = [];
    let lastKey: string | null = null;
    for (const row of byPosition(day.shoot_day_shots)) {
      const shot = firstOf(row.shot);
      if (!shot) continue;
      const scene = firstOf(shot.scene);
      const scriptScene = firstOf(scene?.script_scene);
      const key = scriptScene ? `script:${scriptScene.id}` : scene ? `shotlist:${scene.id}` : `shot:${shot.id}`;
      if (key !== lastKey) {
        const k = scenes.length;
        scenes.push({
          sceneId: `${day.id}-b${k}-${scriptScene?.id ?? scene?.id ?? shot.id}`,
          sceneNumber: scriptScene?.scene_number || "—",
          heading: (scriptScene?.heading || scene?.name || "").trim(),
          orderIndex: k,
          shots: [],
        });
        lastKey = key;
      }
      scenes[scenes.length - 1]?.shots.push({
        shotId: shot.id,
        shotNumber: shot.shot_number,
        description: shot.description,
        status: shot.status || "planned",
      });
    }
    return { dayId: day.id, dayNumber: dayIndex + 1, date: day.date, scenes };
  });
}

/** The call-sheet widget's day: the current choice while it exists, else the stored one, else the first. */
export function chooseDay(dayIds: readonly string[], current: string | null, stored: string | null): string | null {
  if (current && dayIds.includes(current)) return current;
  if (stored && dayIds.includes(stored)) return stored;
  return dayIds[0] ?? null;
}

export interface ProjectTask {
  id: string;
  title: string;
  status: string;
  priority: string;
  due_date: string | null;
  task_kind: string | null;
  created_at: string;
}

export function splitTasks<T extends { status: string }>(tasks: readonly T[]) {
  return { open: tasks.filter((t) => t.status !== "done"), done: tasks.filter((t) => t.status === "done") };
}

/** Open tasks due before today (the local calendar date "yyyy-MM-dd") are late. */
export const isTaskLate = (task: { status: string; due_date: string | null }, today: string) =>
  task.status !== "done" && !!task.due_date && task.due_date.slice(0, 10) < today;

export const priorityTone = (priority: string) => (priority === "high" ? "destructive" : priority === "low" ? "success" : "warning");

/** A "yyyy-MM-dd" text as that calendar day in the browser's zone, for formatting. */
export const calendarDay = (date: string) => new Date(`${date.slice(0, 10)}T12:00:00`);
