import { describe, expect, it } from "vitest";

import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";

import type { DayShotRow, StripRow } from "../dayAssignments";
import { daysWithShots, stripsByDayOf } from "../dayContents";

const scene = (id: string, number: string | null) => ({ id, name: id, script_scene: number ? { scene_number: number } : null }) as Scene;
const strip = (dayId: string, sceneId: string, order: number, override?: number | null): StripRow =>
  ({ project_id: "p", shoot_day_id: dayId, scene_id: sceneId, order_index: order, duration_override: override }) as StripRow;
const shot = (id: string) => ({ id, shotlist_scene_id: "s1" }) as Shot;
const assigned = (dayId: string, shotId: string, position: number) =>
  ({ id: `${dayId}-${shotId}`, shoot_day_id: dayId, shot_id: shotId, position }) as DayShotRow;

describe("a day's strips", () => {
  it("come in order with their scene, numbered by the screenplay or by their place in the list", () => {
    const scenes = [scene("s1", null), scene("s2", "4A"), scene("s3", "  ")];
    const byDay = stripsByDayOf(scenes, [strip("d1", "s3", 2), strip("d1", "s1", 0, 15), strip("d2", "s2", 0), strip("d1", "gone", 1)]);
    expect(byDay.d1?.map((entry) => [entry.scene_id, entry.scene?.id, entry.sceneNumber, entry.duration_override])).toEqual([
      ["s1", "s1", "1", 15],
      ["gone", undefined, undefined, null],
      ["s3", "s3", "3", null],
    ]);
    expect(byDay.d2?.map((entry) => entry.sceneNumber)).toEqual(["4A"]);
  });
});

describe("a day's shots", () => {
  it("follow the assignments' positions and leave out shots that are not in the list", () => {
    const days = daysWithShots(
      [{ id: "d1" }, { id: "d2" }, { id: "d3" }],
      [assigned("d1", "b", 1), assigned("d1", "a", 0), assigned("d2", "other-version", 0), assigned("d2", "a", 1)],
      [shot("a"), shot("b")],
    );
    expect(days.map((day) => [day.id, day.shots.map((entry) => entry.id)])).toEqual([
      ["d1", ["a", "b"]],
      ["d2", ["a"]],
      ["d3", []],
    ]);
  });
});
