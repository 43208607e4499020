import { describe, expect, it } from "vitest";

import { resolveDayTimeline } from "@/features/schedule/model/dayTimeline";
import { currentItemIndex } from "../currentItem";
import { chooseDay } from "../dayChoice";
import { dayProgress } from "../dayProgress";
import { withStatusChange, executionUpsertRow } from "../executionChange";
import type { ShotExecutionStatus } from "../onSetIds";
import {
  itemsFromSchedule,
  itemsFromTimeline,
  normaliseSchedule,
  setViewShot,
  shotPlaces,
  type SetViewItem,
  type SetViewShotSource,
} from "../setViewItems";
import { blockLengthText, formatElapsed, formatTaken, shotTitle } from "../setViewText";

const shot = (id: string, scene: string, extra: Partial<SetViewShotSource> = {}): SetViewShotSource => ({
  id,
  shot_number: id.toUpperCase(),
  description: null,
  type: null,
  angle: null,
  movement: null,
  camera: null,
  lens: null,
  duration: "0:10:00",
  shotlist_scene_id: scene,
  ...extra,
});

const shotItem = (id: string, status: ShotExecutionStatus): SetViewItem => ({
  type: "shot",
  shot: setViewShot(shot(id, "s"), null, {
    position: 0,
    override: null,
    sceneName: null,
    state: {
      id: `st-${id}`,
      shot_id: id,
      shoot_day_id: "d",
      execution_status: status,
      started_at: null,
      completed_at: null,
      on_set_notes: null,
    },
  }),
});
const blockItem = (id: string, status: "not_started" | "in_progress" | "completed"): SetViewItem => ({
  type: "block",
  block: { id, type: "lunch", originalType: "lunch", label: "Lunch", durationMinutes: 30, status, startedAt: null, completedAt: null },
});

describe("the day's items from its timeline", () => {
  const timeline = resolveDayTimeline({
    dayCallTime: "07:00",
    strips: [
      { shoot_day_id: "d", scene_id: "s1", order_index: 0, duration_override: null, scene: { name: "KITCHEN" } },
      { shoot_day_id: "d", scene_id: "s2", order_index: 2, duration_override: null, scene: { name: "HARBOUR" } },
    ],
    events: [
      { id: "e1", kind: "lunch", label: "Lunch", duration_minutes: 45, order_index: 1 },
      { id: "e2", kind: "wrap", label: "Wrap", duration_minutes: 0, order_index: 3 },
    ],
    dayShots: [shot("a", "s1"), shot("b", "s2"), shot("c", "s1")],
    assignments: [
      { shot_id: "a", duration_override: 25 },
      { shot_id: "b", duration_override: null },
    ],
  });
  const items = itemsFromTimeline(
    timeline,
    [{ id: "row-a", shot_id: "a", position: 0, call_time_override: null }],
    [
      {
        id: "x",
        shot_id: "c",
        shoot_day_id: "d",
        execution_status: "completed",
        started_at: "t1",
        completed_at: "t2",
        on_set_notes: "soft focus",
      },
    ],
    [{ block_id: "event:e1", status: "in_progress", started_at: "t3", completed_at: "t9" }],
  );

  it("walks strips and events in timeline order", () => {
    expect(items.map((item) => (item.type === "shot" ? item.shot.shot_id : item.block.id))).toEqual([
      "a",
      "c",
      "event:e1",
      "b",
      "event:e2",
    ]);
  });

  it("carries each shot's day row, duration and progress", () => {
    const [a, c] = items.map((item) => (item.type === "shot" ? item.shot : null));
    expect(a).toMatchObject({ shoot_day_shot_id: "row-a", duration: "25min", scene_name: "KITCHEN", execution_status: "not_started" });
    expect(c).toMatchObject({
      shoot_day_shot_id: "canonical-c",
      duration: "0:10:00",
      execution_status: "completed",
      on_set_notes: "soft focus",
    });
  });

  it("makes each event a block with its state, a running block keeping no completion", () => {
    const blocks = items.flatMap((item) => (item.type === "block" ? [item.block] : []));
    expect(blocks[0]).toEqual({
      id: "event:e1",
      type: "lunch",
      originalType: "lunch",
      label: "Lunch",
      durationMinutes: 45,
      status: "in_progress",
      startedAt: "t3",
      completedAt: null,
    });
    expect(blocks[1]).toMatchObject({ type: "custom", originalType: "wrap", status: "not_started", durationMinutes: 0 });
  });
});

describe("the day's items from its call sheet", () => {
  const shots = [shot("a", "s1"), shot("b", "s1"), shot("c", "s2"), shot("d", "s2")].map((source, index) =>
    setViewShot(source, null, { position: index, override: null, sceneName: null, state: undefined }),
  );
  const ids = (items: SetViewItem[]) => items.map((item) => (item.type === "shot" ? item.shot.shot_id : `[${item.block.label}]`));

  it("lists every shot without schedule items", () => {
    expect(ids(itemsFromSchedule(shots, [], {}))).toEqual(["a", "b", "c", "d"]);
  });

  it("takes a named shot once, a scene's unused shots in the hand-set order, and blocks between", () => {
    const schedule = normaliseSchedule(
      [
        { id: "i1", type: "scene", shotId: "c", label: "Scene 2" },
        { id: "i2", type: "lunch", label: "Lunch", durationMinutes: 30 },
        { id: "i3", type: "scene", sceneId: "s1" },
        { id: "i4", type: "scene", sceneId: "s2" },
        { id: "i5", type: "bump_out" },
      ],
      [{ block_id: "i2", status: "completed", started_at: "t1", completed_at: "t2" }],
    );
    const items = itemsFromSchedule(shots, schedule, { i3: ["b", "zz"] });
    expect(ids(items)).toEqual(["c", "[Lunch]", "b", "a", "d", "[Block]"]);
    expect(items[1]).toMatchObject({ block: { status: "completed", completedAt: "t2" } });
    expect(items[5]).toMatchObject({ block: { type: "custom", originalType: "bump_out", durationMinutes: 0 } });
  });

  it.each([
    [{}, { id: "", type: "custom", originalType: "custom", label: "Block", durationMinutes: 0 }],
    [
      { id: 7, type: "scene" },
      { id: "7", type: "scene", label: "Scene", status: "not_started" },
    ],
    [
      { id: "w", type: "est_wrap", label: "Wrap", durationMinutes: "15" },
      { type: "custom", originalType: "wrap", durationMinutes: 0 },
    ],
  ])("reads the stored item %j leniently", (raw, expected) => {
    expect(normaliseSchedule([raw], [])[0]).toMatchObject(expected);
  });
});

describe("the current item", () => {
  it.each([
    ["no items", [], null, -1],
    ["the running shot", [shotItem("a", "completed"), shotItem("b", "in_progress"), shotItem("c", "not_started")], "c", 1],
    ["a running block", [shotItem("a", "completed"), blockItem("l", "in_progress"), shotItem("c", "not_started")], null, 1],
    [
      "the first waiting item after two completed shots",
      [shotItem("a", "completed"), shotItem("b", "completed"), shotItem("c", "not_started")],
      null,
      2,
    ],
    [
      "the saved shot once the day has begun",
      [shotItem("a", "completed"), shotItem("b", "completed"), shotItem("c", "not_started")],
      "a",
      0,
    ],
    [
      "the first waiting item while the day has not begun, whatever is saved",
      [shotItem("a", "not_started"), shotItem("b", "not_started")],
      "b",
      0,
    ],
    ["the first item when everything is done", [shotItem("a", "completed"), blockItem("l", "completed")], null, 0],
  ] as const)("is %s", (_what, items, saved, expected) => {
    expect(currentItemIndex(items, saved)).toBe(expected);
  });
});

describe("the day's progress", () => {
  it("shares completed, running and held shots among all shots", () => {
    const statuses: ShotExecutionStatus[] = [
      "completed",
      "completed",
      "in_progress",
      "hold",
      "skipped",
      "not_started",
      "not_started",
      "not_started",
    ];
    expect(dayProgress(statuses.map((execution_status) => ({ execution_status })))).toEqual({
      total: 8,
      completed: 2,
      inProgress: 1,
      hold: 1,
      shares: { completed: 25, inProgress: 12.5, hold: 12.5 },
    });
  });

  it("is empty without shots", () => {
    expect(dayProgress([]).shares).toEqual({ completed: 0, inProgress: 0, hold: 0 });
  });
});

describe("status writes", () => {
  it.each([
    ["in_progress", { started_at: "now" }, ["completed_at"]],
    ["completed", { completed_at: "now" }, ["started_at"]],
    ["not_started", { started_at: null, completed_at: null }, []],
    ["hold", {}, ["started_at", "completed_at"]],
    ["skipped", {}, ["started_at", "completed_at"]],
  ] as const)("%s stamps its times and leaves the others alone", (status, times, untouched) => {
    const row = executionUpsertRow("p", { shotId: "s", shootDayId: "d", status }, "now");
    expect(row).toMatchObject({ project_id: "p", shot_id: "s", shoot_day_id: "d", execution_status: status, updated_at: "now", ...times });
    for (const column of untouched) expect(row).not.toHaveProperty(column);
  });

  it("shows a change at once, adding a row for a shot without one", () => {
    const held = withStatusChange(
      [
        {
          id: "r",
          shot_id: "a",
          shoot_day_id: "d",
          execution_status: "in_progress",
          started_at: "t0",
          completed_at: null,
          on_set_notes: null,
        },
      ],
      { shotId: "a", shootDayId: "d", status: "hold" },
      "t1",
    );
    expect(held).toEqual([
      { id: "r", shot_id: "a", shoot_day_id: "d", execution_status: "hold", started_at: "t0", completed_at: null, on_set_notes: null },
    ]);
    const added = withStatusChange(held, { shotId: "b", shootDayId: "d", status: "in_progress" }, "t2");
    expect(added[1]).toMatchObject({ id: "optimistic-b", execution_status: "in_progress", started_at: "t2" });
  });
});

describe("choosing the day", () => {
  const days = ["d1", "d2", "d3"];
  it.each([
    ["the address's day, saved and dropped", "d2", "d1", { dayId: "d2", save: "d2", dropQuery: true }],
    ["the address's day already saved", "d2", "d2", { dayId: "d2", save: null, dropQuery: true }],
    ["the saved day when the address names another project's day", "other", "d3", { dayId: "d3", save: null, dropQuery: false }],
    ["the first day, saved, when nothing is saved", null, null, { dayId: "d1", save: "d1", dropQuery: false }],
    ["the first day when the saved one is gone", null, "gone", { dayId: "d1", save: "d1", dropQuery: false }],
  ])("takes %s", (_what, query, saved, expected) => {
    expect(chooseDay(days, query, saved)).toEqual(expected);
  });

  it("has no day without days", () => {
    expect(chooseDay([], null, null)).toEqual({ dayId: null, save: null, dropQuery: false });
  });
});

describe("texts", () => {
  it.each([
    [0, "0:00"],
    [65, "1:05"],
    [3599, "59:59"],
    [3600, "1:00:00"],
    [3725, "1:02:05"],
  ])("a running shot at %i s reads %s", (seconds, text) => {
    expect(formatElapsed(seconds)).toBe(text);
  });

  it("gives a completed shot's time in minutes not capped at an hour", () => {
    expect(formatTaken("2031-03-04T08:00:00Z", "2031-03-04T09:15:07Z")).toBe("75:07");
    expect(formatTaken(null, "2031-03-04T09:15:07Z")).toBeNull();
  });

  it.each([
    ["12A", 3, "Shot 12A"],
    [null, 3, "Shot 3"],
    ["  ", 2, "Shot 2"],
  ])("names shot %j at place %i %s", (number, place, title) => {
    expect(shotTitle(number, place)).toBe(title);
  });

  it("numbers shots by their place among the day's shots, blocks before them not counted", () => {
    expect(
      shotPlaces([
        blockItem("l", "not_started"),
        shotItem("a", "not_started"),
        blockItem("m", "not_started"),
        shotItem("b", "not_started"),
      ]),
    ).toEqual([0, 1, 0, 2]);
  });

  it.each([
    [0, "Break"],
    [30, "30 min"],
  ])("a block of %i minutes reads %s", (minutes, text) => {
    expect(blockLengthText(minutes)).toBe(text);
  });
});
