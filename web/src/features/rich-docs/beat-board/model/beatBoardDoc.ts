// The collaborative beat board: a map "beats" (id -> {title, description: shared texts, color,
// idx}) and an array "customBeatColors". Beats sort by idx, ties by id, so any set of concurrent
// moves still gives every client the same order.
import * as Y from "yjs";

import { addCustomBeatColor } from "./beatBoardColors";
import { normalizeBeats, type Beat, type BeatBoardContent } from "./beatBoardContent";

export const BEAT_INDEX_STEP = 1024;
export const LOCAL_ORIGIN = "beatboard:local";
export const IMPORT_ORIGIN = "beatboard:remote";
export const HYDRATE_ORIGIN = "beatboard:hydrate";
export const UNDO_MERGE_MS = 400;

type BeatMap = Y.Map<unknown>;

export interface MoveResult {
  moved: boolean;
  renormalized: boolean;
}

export const beatsOf = (doc: Y.Doc) => doc.getMap<unknown>("beats");
export const paletteOf = (doc: Y.Doc) => doc.getArray<unknown>("customBeatColors");

function indexOf(beat: BeatMap): number {
  const idx = beat.get("idx");
  return typeof idx === "number" && Number.isFinite(idx) ? idx : 0;
}

function textOf(value: unknown): string {
  return value instanceof Y.Text ? value.toString() : typeof value === "string" ? value : "";
}

function orderedEntries(doc: Y.Doc): [string, BeatMap][] {
  const entries: [string, BeatMap][] = [];
  beatsOf(doc).forEach((value, id) => {
    if (value instanceof Y.Map) entries.push([id, value]);
  });
  return entries.sort(([idA, a], [idB, b]) => indexOf(a) - indexOf(b) || (idA < idB ? -1 : idA > idB ? 1 : 0));
}

export function orderedBeatIds(doc: Y.Doc): string[] {
  return orderedEntries(doc).map(([id]) => id);
}

export function readBeatBoardContent(doc: Y.Doc): BeatBoardContent {
  const beats = orderedEntries(doc).map(([id, beat]) => ({
    id,
    title: textOf(beat.get("title")),
    description: textOf(beat.get("description")),
    color: typeof beat.get("color") === "string" ? (beat.get("color") as string) : "",
  }));
  const customBeatColors = paletteOf(doc)
    .toArray()
    .filter((entry): entry is string => typeof entry === "string");
  return { beats, customBeatColors };
}

function newBeatMap(beat: Beat, idx: number): BeatMap {
  const map = new Y.Map<unknown>();
  map.set("title", new Y.Text(beat.title));
  map.set("description", new Y.Text(beat.description));
  map.set("color", beat.color);
  map.set("idx", idx);
  return map;
}

function stepBackFromLowSurrogate(text: string, at: number): boolean {
  const code = text.charCodeAt(at);
  return code >= 0xdc00 && code <= 0xdfff;
}

/** The smallest splice that turns `before` into `after`, never cutting a surrogate pair. */
export function minimalEdit(before: string, after: string): { index: number; remove: number; insert: string } | null {
  if (before === after) return null;
  let prefix = 0;
  const shorter = Math.min(before.length, after.length);
  while (prefix < shorter && before.charCodeAt(prefix) === after.charCodeAt(prefix)) prefix += 1;
  if (prefix > 0 && (stepBackFromLowSurrogate(before, prefix) || stepBackFromLowSurrogate(after, prefix))) prefix -= 1;
  let suffix = 0;
  const room = shorter - prefix;
  while (suffix < room && before.charCodeAt(before.length - 1 - suffix) === after.charCodeAt(after.length - 1 - suffix)) suffix += 1;
  if (suffix > 0 && (stepBackFromLowSurrogate(before, before.length - suffix) || stepBackFromLowSurrogate(after, after.length - suffix))) {
    suffix -= 1;
  }
  return { index: prefix, remove: before.length - prefix - suffix, insert: after.slice(prefix, after.length - suffix) };
}

function editText(text: Y.Text, next: string): void {
  const edit = minimalEdit(text.toString(), next);
  if (!edit) return;
  if (edit.remove > 0) text.delete(edit.index, edit.remove);
  if (edit.insert !== "") text.insert(edit.index, edit.insert);
}

export function appendBeats(doc: Y.Doc, beats: readonly Beat[], origin: unknown = LOCAL_ORIGIN): void {
  if (beats.length === 0) return;
  doc.transact(() => {
    const entries = orderedEntries(doc);
    const last = entries.at(-1);
    let next = last === undefined ? 0 : indexOf(last[1]) + BEAT_INDEX_STEP;
    for (const beat of beats) {
      beatsOf(doc).set(beat.id, newBeatMap(beat, next));
      next += BEAT_INDEX_STEP;
    }
  }, origin);
}

function setPalette(doc: Y.Doc, colors: readonly string[]): void {
  const palette = paletteOf(doc);
  const current = palette.toArray();
  if (current.length === colors.length && current.every((entry, i) => entry === colors[i])) return;
  palette.delete(0, palette.length);
  palette.insert(0, [...colors]);
}

export function applyBeatBoardContent(doc: Y.Doc, content: unknown, origin: unknown = IMPORT_ORIGIN): void {
  const record = typeof content === "object" && content !== null ? (content as Record<string, unknown>) : {};
  const input = normalizeBeats(record.beats);
  // A repeated id keeps its later position, as if the earlier one had been moved there.
  const lastAt = new Map(input.map((beat, p) => [beat.id, p]));
  const unique = input.filter((beat, p) => lastAt.get(beat.id) === p);
  doc.transact(() => {
    const beats = beatsOf(doc);
    for (const id of [...beats.keys()]) if (!lastAt.has(id)) beats.delete(id);
    unique.forEach((beat, p) => {
      const existing = beats.get(beat.id);
      if (!(existing instanceof Y.Map)) {
        beats.set(beat.id, newBeatMap(beat, p * BEAT_INDEX_STEP));
        return;
      }
      for (const field of ["title", "description"] as const) {
        const stored = existing.get(field);
        if (stored instanceof Y.Text) editText(stored, beat[field]);
        else existing.set(field, new Y.Text(beat[field]));
      }
      if (existing.get("color") !== beat.color) existing.set("color", beat.color);
    });
    const order = orderedBeatIds(doc);
    if (order.some((id, p) => unique[p]?.id !== id)) {
      unique.forEach((beat, p) => {
        const map = beats.get(beat.id) as BeatMap;
        if (map.get("idx") !== p * BEAT_INDEX_STEP) map.set("idx", p * BEAT_INDEX_STEP);
      });
    }
    if (Array.isArray(record.customBeatColors)) {
      setPalette(
        doc,
        record.customBeatColors.filter((entry): entry is string => typeof entry === "string"),
      );
    }
  }, origin);
}

function beatMap(doc: Y.Doc, id: string): BeatMap | null {
  const value = beatsOf(doc).get(id);
  return value instanceof Y.Map ? value : null;
}

export function setBeatText(doc: Y.Doc, id: string, field: "title" | "description", next: string, origin: unknown = LOCAL_ORIGIN): void {
  const text = beatMap(doc, id)?.get(field);
  if (!(text instanceof Y.Text)) return;
  doc.transact(() => editText(text, next), origin);
}

export function setBeatColor(doc: Y.Doc, id: string, color: string, origin: unknown = LOCAL_ORIGIN): void {
  const beat = beatMap(doc, id);
  if (!beat || beat.get("color") === color) return;
  doc.transact(() => beat.set("color", color), origin);
}

export function applyCustomBeatColor(doc: Y.Doc, id: string, hex: string, origin: unknown = LOCAL_ORIGIN): void {
  doc.transact(() => {
    setPalette(doc, addCustomBeatColor(readBeatBoardContent(doc).customBeatColors, hex));
    setBeatColor(doc, id, hex, origin);
  }, origin);
}

export function setCustomBeatColors(doc: Y.Doc, colors: readonly string[], origin: unknown = LOCAL_ORIGIN): void {
  doc.transact(() => setPalette(doc, colors), origin);
}

export function deleteBeat(doc: Y.Doc, id: string, origin: unknown = LOCAL_ORIGIN): void {
  if (!beatsOf(doc).has(id)) return;
  doc.transact(() => beatsOf(doc).delete(id), origin);
}

function renumber(entries: readonly [string, BeatMap][]): void {
  entries.forEach(([, beat], p) => {
    if (beat.get("idx") !== p * BEAT_INDEX_STEP) beat.set("idx", p * BEAT_INDEX_STEP);
  });
}

function indexBetween(previous: BeatMap | undefined, next: BeatMap | undefined): number | null {
  if (!previous && !next) return 0;
  if (!previous) return indexOf(next!) - BEAT_INDEX_STEP;
  if (!next) return indexOf(previous) + BEAT_INDEX_STEP;
  const low = indexOf(previous);
  const high = indexOf(next);
  const middle = (low + high) / 2;
  return Number.isFinite(middle) && middle > low && middle < high ? middle : null;
}

export function moveBeat(doc: Y.Doc, id: string, target: number, origin: unknown = LOCAL_ORIGIN): MoveResult {
  const entries = orderedEntries(doc);
  const from = entries.findIndex(([entryId]) => entryId === id);
  const to = Math.min(Math.max(0, Math.trunc(target)), entries.length - 1);
  if (from < 0 || from === to) return { moved: false, renormalized: false };
  let renormalized = false;
  doc.transact(() => {
    const moving = entries[from]![1];
    const rest = entries.filter(([entryId]) => entryId !== id);
    let idx = indexBetween(rest[to - 1]?.[1], rest[to]?.[1]);
    if (idx === null) {
      renumber(entries);
      renormalized = true;
      idx = indexBetween(rest[to - 1]?.[1], rest[to]?.[1]) as number;
    }
    moving.set("idx", idx);
  }, origin);
  return { moved: true, renormalized };
}

/** The one id whose removal makes both orders equal, if the change is a single move. */
function singleMove(current: readonly string[], next: readonly string[]): string | null {
  for (const id of current) {
    const a = current.filter((entry) => entry !== id);
    const b = next.filter((entry) => entry !== id);
    if (a.length === b.length && a.every((entry, i) => entry === b[i])) return id;
  }
  return null;
}

export function reorderBeats(doc: Y.Doc, order: readonly string[], origin: unknown = LOCAL_ORIGIN): MoveResult {
  const current = orderedBeatIds(doc);
  if (current.length === order.length && current.every((id, i) => id === order[i])) return { moved: false, renormalized: false };
  const moved = singleMove(current, order);
  if (moved !== null) return moveBeat(doc, moved, order.indexOf(moved), origin);
  doc.transact(() => {
    order.forEach((id, p) => {
      const beat = beatMap(doc, id);
      if (beat && beat.get("idx") !== p * BEAT_INDEX_STEP) beat.set("idx", p * BEAT_INDEX_STEP);
    });
  }, origin);
  return { moved: true, renormalized: true };
}

/** Whether nothing has been written into the document yet. */
export function isEmptyBeatBoard(doc: Y.Doc): boolean {
  return Y.encodeStateAsUpdate(doc).byteLength <= 2;
}

/**
 * Fills an empty document with stored JSON. The content is written by a scratch document with a
 * fixed client id: every client hydrating the same JSON produces the very same update, so two
 * first opens at once merge into one board instead of two copies. That only holds when the JSON
 * itself is the same for every client, so content made up on the spot must be deterministic
 * (`seedBeatBoardContent`).
 */
export function hydrateBeatBoard(doc: Y.Doc, content: unknown, origin: unknown = HYDRATE_ORIGIN): boolean {
  if (!isEmptyBeatBoard(doc)) return false;
  const scratch = new Y.Doc();
  scratch.clientID = 1;
  applyBeatBoardContent(scratch, content);
  Y.applyUpdate(doc, Y.encodeStateAsUpdate(scratch), origin);
  scratch.destroy();
  return true;
}

export function createBeatUndoManager(doc: Y.Doc): Y.UndoManager {
  return new Y.UndoManager([beatsOf(doc), paletteOf(doc)], { trackedOrigins: new Set([LOCAL_ORIGIN]), captureTimeout: UNDO_MERGE_MS });
}
