import { describe, expect, it } from "vitest";

import {
  chooseDay,
  isTaskLate,
  latestCallsheetTitle,
  scheduleEntryLabel,
  sceneCountOf,
  shootDayHeading,
  shootingOrderDays,
  widgetSchedule,
  type ScheduledShotRow,
} from "../schedule";

const scriptScene = (n: string) => ({ id: `ss${n}`, scene_number: n, heading: `INT. ROOM ${n}` });
type ShotScene = NonNullable<Exclude<ScheduledShotRow["shot"], readonly unknown[]>>["scene"];
const shotIn = (id: string, position: number, scene: ShotScene): ScheduledShotRow => ({
  position,
  shot: { id, shot_number: id, description: `shot ${id}`, status: null, scene },
});

describe("day headings", () => {
  const sheets = [
    { id: "a", shoot_day_id: "d1", title: "Old", created_at: "2026-01-01T00:00:00Z" },
    { id: "b", shoot_day_id: "d1", title: "  Newest  ", created_at: "2026-01-02T00:00:00Z" },
    { id: "c", shoot_day_id: "d2", title: " ", created_at: "2026-01-02T00:00:00Z" },
  ];

  it.each([
    [1, "d1", "Day one", "DAY 1 · Newest"],
    [2, "d2", "Rooftop", "DAY 2 · Rooftop"],
    [3, "d3", "", "DAY 3 · Shoot day 3"],
  ])("day %i (%s, label %s) is headed %s", (index, dayId, label, heading) => {
    expect(shootDayHeading(index, latestCallsheetTitle(dayId, sheets), label)).toBe(heading);
  });

  it.each([
    [{ position: 0, shot_number: " 4A ", description: "x", scene_name: "Sc" }, 0, "Shot 4A"],
    [{ position: 0, shot_number: "", description: "x", scene_name: " Kitchen " }, 0, "Kitchen"],
    [{ position: 0, shot_number: null, description: "d".repeat(81), scene_name: null }, 0, `${"d".repeat(80)}\u2026`],
    [{ position: 0, shot_number: null, description: " ", scene_name: null }, 4, "Shot 5"],
  ])("labels the entry %o at %i as %s", (entry, index, label) => {
    expect(scheduleEntryLabel(entry, index)).toBe(label);
  });
});

describe("shooting order", () => {
  it("groups runs of one scene; a scene that comes back starts a new group", () => {
    const inScene = (n: string) => ({ id: `sc${n}`, name: `Scene ${n}`, script_scene: scriptScene(n) });
    const rows = [
      shotIn("a", 1, inScene("4")),
      shotIn("b", 2, inScene("4")),
      shotIn("c", 3, inScene("7")),
      shotIn("d", 4, inScene("4")),
      { position: 5, shot: null },
    ];
    const [day] = shootingOrderDays([{ id: "d1", date: "2026-03-10", shoot_day_shots: [...rows].reverse() }]);
    expect(day?.scenes.map((g) => [g.sceneId, g.sceneNumber, g.shots.map((s) => s.shotId)])).toEqual([
      ["d1-b0-ss4", "4", ["a", "b"]],
      ["d1-b1-ss7", "7", ["c"]],
      ["d1-b2-ss4", "4", ["d"]],
    ]);
    expect(day?.scenes[0]?.shots[0]?.status).toBe("planned");
  });

  it("groups a shot whose shot-list scene has no script scene under that scene with a dash", () => {
    const [day] = shootingOrderDays([
      {
        id: "d1",
        date: "2026-03-10",
        shoot_day_shots: [shotIn("a", 0, { id: "sc1", name: " Roof ", script_scene: null }), shotIn("b", 1, null)],
      },
    ]);
    expect(day?.scenes.map((g) => [g.sceneId, g.sceneNumber, g.heading])).toEqual([
      ["d1-b0-sc1", "—", "Roof"],
      ["d1-b1-b", "—", ""],
    ]);
  });

  it("lists a day's scheduled shots in order with their scene names, counting distinct scenes", () => {
    const entries = widgetSchedule([
      shotIn("b", 2, [{ id: "s", name: "Hall", script_scene: null }]),
      shotIn("a", 1, { id: "t", name: "Hall", script_scene: null }),
    ]);
    expect(entries.map((e) => [e.shot_number, e.scene_name])).toEqual([
      ["a", "Hall"],
      ["b", "Hall"],
    ]);
    expect(sceneCountOf(entries)).toBe(1);
  });
});

describe("call-sheet day and tasks", () => {
  it.each([
    ["the current choice while it exists", "d2", "d1", "d2"],
    ["the stored day otherwise", "gone", "d2", "d2"],
    ["the first day when the stored one is gone", null, "gone", "d1"],
  ])("picks %s", (_case, current, stored, chosen) => {
    expect(chooseDay(["d1", "d2"], current, stored)).toBe(chosen);
  });

  it("marks an open task due before today late, and a done one never", () => {
    expect(isTaskLate({ status: "todo", due_date: "2026-03-09" }, "2026-03-10")).toBe(true);
    expect(isTaskLate({ status: "todo", due_date: "2026-03-10" }, "2026-03-10")).toBe(false);
    expect(isTaskLate({ status: "done", due_date: "2026-03-09" }, "2026-03-10")).toBe(false);
    expect(isTaskLate({ status: "todo", due_date: null }, "2026-03-10")).toBe(false);
  });
});
