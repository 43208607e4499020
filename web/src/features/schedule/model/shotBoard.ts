// The shot views' working state as pure steps: which shots stand in which column, where a drop or
// a click sends them, and how the selection follows clicks and moves.
import { UNSCHEDULED_COLUMN } from "./dayAssignments";
import { durationTextMinutes, formatMinutes } from "./scheduleColors";

export interface BoardShot {
  id: string;
  shotlist_scene_id: string | null;
  shot_number: string | null;
  type: string | null;
  duration?: string | number | null;
}

export interface BoardDay<S extends BoardShot = BoardShot> {
  id: string;
  shots: readonly S[];
}

const TYPE_ABBREVIATIONS: Readonly<Record<string, string>> = {
  "Wide Shot": "WS",
  "Extreme Wide Shot": "EWS",
  "Medium Shot": "MS",
  "Medium Close Up": "MCU",
  "Close Up": "CU",
  "Extreme Close Up": "ECU",
  "Over the Shoulder": "OTS",
  "Point of View": "POV",
  "Two Shot": "2S",
  "Establishing Shot": "EST",
  Insert: "INS",
};

/** "MCU" for "Medium Close Up"; an unknown type's first three letters; an em dash for none. */
export function shotTypeAbbreviation(type: string | null | undefined): string {
  if (!type) return "—";
  return TYPE_ABBREVIATIONS[type] ?? type.slice(0, 3).toUpperCase();
}

/** The table's abbreviation, or null when the type is not in it. */
export const knownTypeAbbreviation = (type: string | null | undefined): string | null => (type ? (TYPE_ABBREVIATIONS[type] ?? null) : null);

/** "INT. KITCHEN": the scene's setting without its trailing full stop, then its location. */
export function shotSceneHeading(
  scene: { setting?: string | null; location_name?: string | null; name?: string | null } | null | undefined,
  noPlace = "—",
): string {
  if (!scene) return "Unassigned";
  const place = scene.location_name?.trim() || scene.name?.trim() || noPlace;
  const setting = (scene.setting ?? "").trim().toUpperCase().replace(/\.$/, "");
  return setting ? `${setting}. ${place}` : place;
}

/** The shot number as written, else the card's 1-based place in its column, else an em dash. */
export function shotCardNumber(shot: { shot_number: string | null }, place: number | null): string {
  const own = shot.shot_number?.trim();
  if (own) return own;
  return place !== null && place > 0 ? String(place) : "—";
}

/** "3 shots · 1h 5min": the count, and the shots' own total length when there is one. */
export function columnSummary(shots: readonly { duration?: string | number | null }[]): string {
  const total = shots.reduce((sum, shot) => sum + durationTextMinutes(shot.duration), 0);
  const count = `${shots.length} ${shots.length === 1 ? "shot" : "shots"}`;
  return total > 0 ? `${count} · ${formatMinutes(total)}` : count;
}

/** Every day's ordered shot ids, and the unscheduled shots under the empty key. */
export function buildDayShotMap(days: readonly BoardDay[], unscheduled: readonly { id: string }[]): Record<string, string[]> {
  const map: Record<string, string[]> = {};
  for (const day of days) map[day.id] = day.shots.map((shot) => shot.id);
  map[UNSCHEDULED_COLUMN] = unscheduled.map((shot) => shot.id);
  return map;
}

/** The day of every shot; a shot on several days belongs to the latest of them (days come in date order). */
export function buildShotDayMap(days: readonly BoardDay[], unscheduled: readonly { id: string }[]): Map<string, string | null> {
  const map = new Map<string, string | null>(unscheduled.map((shot) => [shot.id, null]));
  for (const day of days) for (const shot of day.shots) map.set(shot.id, day.id);
  return map;
}

/** Shot ids as the board shows them: the days in date order, each in its order, then the unscheduled ones. */
export function boardOrder(dayShotMap: Readonly<Record<string, readonly string[]>>, dayIds: readonly string[]): string[] {
  const seen = new Set<string>();
  const order: string[] = [];
  for (const column of [...dayIds, UNSCHEDULED_COLUMN]) {
    for (const id of dayShotMap[column] ?? []) {
      if (seen.has(id)) continue;
      seen.add(id);
      order.push(id);
    }
  }
  return order;
}

/** What a grab drags: the whole selection in board order when the grabbed shot is part of a larger one. */
export function draggedShotIds(grabbed: string, selection: ReadonlySet<string>, order: readonly string[]): string[] {
  if (!selection.has(grabbed) || selection.size < 2) return [grabbed];
  return order.filter((id) => selection.has(id));
}

/** A plain click selects the shot alone; Command, Control or Shift toggles it. */
export function clickSelection(selection: ReadonlySet<string>, shotId: string, toggle: boolean): ReadonlySet<string> {
  if (toggle) {
    const next = new Set(selection);
    if (next.has(shotId)) next.delete(shotId);
    else next.add(shotId);
    return next;
  }
  if (selection.size === 1 && selection.has(shotId)) return selection;
  return new Set([shotId]);
}

/** The selection without shots that are gone; the same set when nothing left. */
export function pruneSelection(selection: ReadonlySet<string>, existing: ReadonlySet<string>): ReadonlySet<string> {
  if ([...selection].every((id) => existing.has(id))) return selection;
  return new Set([...selection].filter((id) => existing.has(id)));
}

/** Where a drop lands: a column (a day id, or the empty key for unscheduled) or a card in one. */
export type DropTarget = { kind: "column"; column: string } | { kind: "shot"; column: string; shotId: string };

export interface PlannedMove {
  shotIds: string[];
  toDayId: string | null;
  toIndex: number;
  dayShotMap: Record<string, string[]>;
}

/**
 * The move a drop makes: on a column, the end of it; on a card, that card's place, both counted
 * without the dragged shots (on one of the dragged cards, the end). Null when nothing would change.
 */
export function planDrop(input: {
  dragged: readonly string[];
  target: DropTarget | null;
  dayShotMap: Readonly<Record<string, readonly string[]>>;
  shotDayMap: ReadonlyMap<string, string | null>;
}): PlannedMove | null {
  const { dragged, target, dayShotMap } = input;
  if (!target || dragged.length === 0 || !(target.column in dayShotMap)) return null;
  // A lone card let go over itself stays where it is.
  if (target.kind === "shot" && dragged.length === 1 && dragged[0] === target.shotId) return null;
  const moving = new Set(dragged);
  const rest = (dayShotMap[target.column] ?? []).filter((id) => !moving.has(id));
  let toIndex = rest.length;
  if (target.kind === "shot" && !moving.has(target.shotId)) {
    const at = rest.indexOf(target.shotId);
    if (at >= 0) toIndex = at;
  }
  if (dragged.length === 1) {
    const only = dragged[0] as string;
    const current = input.shotDayMap.get(only) ?? null;
    const sameColumn = (current ?? UNSCHEDULED_COLUMN) === target.column;
    if (sameColumn && (dayShotMap[target.column] ?? []).indexOf(only) === toIndex) return null;
  }
  return {
    shotIds: [...dragged],
    toDayId: target.column === UNSCHEDULED_COLUMN ? null : target.column,
    toIndex,
    dayShotMap: Object.fromEntries(Object.entries(dayShotMap).map(([key, ids]) => [key, [...ids]])),
  };
}

/** A click on another day's cell of a shot's row sends the shot alone to the end of that day. */
export function planCellAssign(input: {
  shotId: string;
  dayId: string;
  dayShotMap: Readonly<Record<string, readonly string[]>>;
  shotDayMap: ReadonlyMap<string, string | null>;
}): PlannedMove | null {
  if ((input.shotDayMap.get(input.shotId) ?? null) === input.dayId) return null;
  return planDrop({
    dragged: [input.shotId],
    target: { kind: "column", column: input.dayId },
    dayShotMap: input.dayShotMap,
    shotDayMap: input.shotDayMap,
  });
}
