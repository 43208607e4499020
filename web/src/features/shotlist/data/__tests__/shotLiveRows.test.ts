import { describe, expect, it } from "vitest";

import type { RowChange } from "@/lib/realtime/types";
import { applyShotChanges, shotFromRecord, withStoredShot } from "../shotLiveRows";
import type { Shot } from "../shotlistRows";

const shot = (id: string, position: number, extra: Partial<Shot> = {}) =>
  shotFromRecord({ id, position, version_id: "v1", status: "planned", sound: false, vfx: false, ...extra });
const list = [shot("a", 1000), shot("b", 2000), shot("c", 3000)];
const change = (eventType: string, row: Record<string, unknown>) =>
  (eventType === "DELETE" ? { eventType, new: {}, old: row } : { eventType, new: row, old: {} }) as unknown as RowChange;
const ids = (rows: readonly Shot[] | null) => rows?.map((row) => row.id);

describe("live shot changes applied to the cached list", () => {
  it.each([
    ["an update replaces the row in place", [change("UPDATE", { ...shot("b", 2000), status: "completed" })], ["a", "b", "c"]],
    ["an update of the position moves the row", [change("UPDATE", { ...shot("c", 500) })], ["c", "a", "b"]],
    ["an insert goes to its position", [change("INSERT", { ...shot("d", 1500) })], ["a", "d", "b", "c"]],
    ["a row of another version is not added", [change("INSERT", { ...shot("d", 1500), version_id: "v2" })], ["a", "b", "c"]],
    ["a row moved to another version leaves", [change("UPDATE", { ...shot("a", 1000), version_id: "v2" })], ["b", "c"]],
    ["a delete takes the row off", [change("DELETE", { id: "b" })], ["a", "c"]],
    ["changes apply in the order they came", [change("INSERT", { ...shot("d", 4000) }), change("DELETE", { id: "d" })], ["a", "b", "c"]],
  ])("%s", (_name, changes, expected) => {
    expect(ids(applyShotChanges(list, changes, "v1"))).toEqual(expected);
  });

  it("keeps only the columns the list reads", () => {
    const [row] = applyShotChanges([], [change("INSERT", { ...shot("d", 1), storyboard_snapshot: { big: true } })], "v1") ?? [];
    expect(row).not.toHaveProperty("storyboard_snapshot");
    expect(row).toMatchObject({ id: "d", position: 1 });
  });

  it("keeps the list and its rows when the stored row is what the list holds", () => {
    expect(applyShotChanges(list, [change("UPDATE", { ...shot("b", 2000) })], "v1")).toBe(list);
    const changed = withStoredShot(list, { ...shot("a", 1000), status: "completed" }, "v1");
    expect(changed[1]).toBe(list[1]);
    expect(changed[0]?.status).toBe("completed");
  });

  // The echo of an earlier write can come after the answer to a later one: it must not draw the
  // older value back. Times are compared as times, whatever their offset.
  it.each([
    ["an older echo keeps the answered row", "2026-12-28T12:00:01.5+00:00", "2026-12-28T12:00:00.25+00:00", "b.png"],
    ["a newer change replaces the row", "2026-12-28T12:00:00.25+00:00", "2026-12-28T12:00:01.5+00:00", "b.gif"],
    ["a change as new as the answer replaces the row", "2026-12-28T12:00:01+00:00", "2026-12-28T12:00:01+00:00", "b.gif"],
    ["a time in another offset is compared as a time", "2026-12-28T13:00:01+01:00", "2026-12-28T12:00:00+00:00", "b.png"],
    ["a shot no write of this page answered takes every change", null, "2026-12-28T12:00:00+00:00", "b.gif"],
  ])("%s", (_name, answeredAt, changedAt, expected) => {
    const cached = [shot("a", 1000), shot("b", 2000, { storyboard_url: "b.png" })];
    const answered = new Map(answeredAt === null ? [] : [["b", answeredAt]]);
    const echo = change("UPDATE", { ...shot("b", 2000), storyboard_url: "b.gif", updated_at: changedAt });
    expect(applyShotChanges(cached, [echo], "v1", answered)?.[1]?.storyboard_url).toBe(expected);
  });

  it("an older echo does not take an answered row out of the version", () => {
    const answered = new Map([["a", "2026-12-28T12:00:02+00:00"]]);
    const echo = change("UPDATE", { ...shot("a", 1000), version_id: "v2", updated_at: "2026-12-28T12:00:01+00:00" });
    expect(ids(applyShotChanges(list, [echo], "v1", answered))).toEqual(["a", "b", "c"]);
  });

  it("names no row for a change without an id, so the list is read again", () => {
    expect(applyShotChanges(list, [change("DELETE", {})], "v1")).toBeNull();
  });
});
