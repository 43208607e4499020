import { describe, expect, it, vi } from "vitest";

import {
  addSceneStep,
  moveSceneStep,
  moveShotStep,
  planShotMove,
  reorderInSceneRows,
  rowsForColumns,
  timelineWithSceneOrder,
  type DayShotRow,
  type StripRow,
} from "../dayAssignments";
import { deriveDayRoster, type DayRosterInput } from "../dayRoster";
import { resolveDayTimeline } from "../dayTimeline";
import { scheduleDetailColumnWidths, storedDetailColumns } from "../detailColumns";
import { cachePlace, cachedPlace, normaliseAddress } from "../places";
import { computeDayShotCoverage, dayNightCode, describeMultiDayShot, describeShotCoverage, sceneDayNightCode } from "../shotCoverage";

function first<T>(list: readonly T[]): T {
  const [item] = list;
  if (item === undefined) throw new Error("the list is empty");
  return item;
}

const strip = (day: string, scene: string, order_index: number): StripRow => ({
  project_id: "p",
  shoot_day_id: day,
  scene_id: scene,
  order_index,
  duration_override: null,
});
const row = (day: string, shot: string, position: number): DayShotRow => ({
  id: `${day}-${shot}`,
  shoot_day_id: day,
  shot_id: shot,
  position,
  call_time_override: null,
  notes: null,
  duration_override: null,
});

describe("optimistic moves", () => {
  it("adding a scene appends its strip and its unscheduled shots in shot-list order; adding it twice changes nothing", () => {
    const shots = [
      { id: "c", shotlist_scene_id: "s1", position: 3 },
      { id: "a", shotlist_scene_id: "s1", position: 1 },
      { id: "b", shotlist_scene_id: "s1", position: 2 },
    ];
    const state = { strips: [strip("d1", "s0", 0)], assignments: [row("d1", "x", 4)] };
    const next = addSceneStep(state, { projectId: "p", dayId: "d1", sceneId: "s1", shots });
    expect(next.strips.at(-1)).toMatchObject({ scene_id: "s1", order_index: 1 });
    expect(next.assignments.slice(1).map((r) => [r.id, r.position])).toEqual([
      ["optimistic-d1-a", 5],
      ["optimistic-d1-b", 6],
      ["optimistic-d1-c", 7],
    ]);
    expect(addSceneStep(next, { projectId: "p", dayId: "d1", sceneId: "s1", shots })).toBe(next);
  });

  it("moving a scene to index 10 of a day with two strips puts it last", () => {
    const strips = [strip("a", "s1", 0), strip("a", "s2", 1), strip("b", "t1", 0), strip("b", "t2", 1)];
    const moved = moveSceneStep(strips, { sceneId: "s1", fromDayId: "a", toDayId: "b", toIndex: 10 });
    expect(moved.filter((s) => s.shoot_day_id === "b").map((s) => [s.scene_id, s.order_index])).toEqual([
      ["t1", 0],
      ["t2", 1],
      ["s1", 2],
    ]);
    expect(moved.filter((s) => s.shoot_day_id === "a").map((s) => [s.scene_id, s.order_index])).toEqual([["s2", 0]]);
  });

  it("moving a scene's only shot takes the strip along; one of two leaves it on both days", () => {
    const lone = { id: "lone", shotlist_scene_id: "L" };
    const last = { id: "p2", shotlist_scene_id: "P" };
    const shots = [lone, { id: "p1", shotlist_scene_id: "P" }, last];
    const state = {
      strips: [strip("a", "L", 0), strip("a", "P", 1)],
      assignments: [row("a", "lone", 0), row("a", "p1", 1), row("a", "p2", 2)],
    };
    const afterLone = moveShotStep(state, { projectId: "p", shot: lone, fromDayId: "a", toDayId: "b", shots });
    const afterPair = moveShotStep(afterLone, { projectId: "p", shot: last, fromDayId: "a", toDayId: "b", shots });
    expect(afterPair.strips.map((s) => `${s.shoot_day_id}:${s.scene_id}`).sort()).toEqual(["a:P", "b:L", "b:P"]);
    expect(afterPair.assignments.filter((r) => r.shoot_day_id === "b").map((r) => [r.shot_id, r.position])).toEqual([
      ["lone", 0],
      ["p2", 1],
    ]);
  });

  it("a bulk move rewrites the affected columns, keeps each shot's overrides and unschedules what goes to the empty column", () => {
    const previous = [{ ...row("a", "x", 0), duration_override: 12 }, row("a", "y", 1), row("b", "z", 0)];
    const plan = planShotMove({ shotIds: ["x"], toDayId: "b", toIndex: 0, dayShotMap: { a: ["x", "y"], b: ["z"], "": [] } });
    expect(plan.columns).toMatchObject({ a: ["y"], b: ["x", "z"] });
    const rows = rowsForColumns(previous, plan.columns, plan.affected);
    expect(rows.map((r) => [r.shoot_day_id, r.shot_id, r.position, r.duration_override]).sort()).toEqual([
      ["a", "y", 0, null],
      ["b", "x", 0, 12],
      ["b", "z", 1, null],
    ]);
    const off = planShotMove({ shotIds: ["y"], toDayId: null, toIndex: 0, dayShotMap: { a: ["y"], "": [] } });
    expect(rowsForColumns([row("a", "y", 0)], off.columns, off.affected)).toEqual([]);
  });

  it("reordering a scene's shots keeps the slots they held, and refuses a short list", () => {
    expect(
      reorderInSceneRows(
        [
          { shot_id: "a", position: 7 },
          { shot_id: "b", position: 2 },
        ],
        ["a", "b"],
      ),
    ).toEqual([
      { shot_id: "a", position: 2 },
      { shot_id: "b", position: 7 },
    ]);
    expect(() =>
      reorderInSceneRows(
        [
          { shot_id: "a", position: 1 },
          { shot_id: "b", position: 2 },
        ],
        ["a"],
      ),
    ).toThrow("reorderShotsInScene: scene has 2 shots on day, got 1 ids");
  });

  it("reordering strips keeps the events in their places in the one sequence", () => {
    const items = timelineWithSceneOrder(
      [
        { scene_id: "s1", order_index: 0 },
        { scene_id: "s2", order_index: 2 },
        { scene_id: "s3", order_index: 3 },
      ],
      [{ id: "lunch", order_index: 1 }],
      ["s3", "s1", "s2"],
    );
    expect(items).toEqual([
      { kind: "scene", id: "s3" },
      { kind: "event", id: "lunch" },
      { kind: "scene", id: "s1" },
      { kind: "scene", id: "s2" },
    ]);
  });
});

describe("detail columns", () => {
  it.each([
    [
      ["description", "notes"],
      ["44%", "44%"],
    ],
    [["status"], ["88%"]],
  ])("%j get widths %j", (chosen, widths) => {
    expect(scheduleDetailColumnWidths(chosen, []).map((c) => c.width)).toEqual(widths);
  });

  it("shares 88 per cent over all fourteen, raising narrow columns to 6", () => {
    const all = storedDetailColumns(null, "p");
    expect(all).toHaveLength(14);
    const widths = Object.fromEntries(scheduleDetailColumnWidths(all, []).map((c) => [c.key, c.width]));
    expect([widths.description, widths.notes, widths.status, widths.vfx]).toEqual(["13%", "13%", "6%", "6%"]);
    const custom = scheduleDetailColumnWidths(["cf_f1", "status"], [{ id: "f1", label: "Wardrobe" }]);
    expect(custom.map((c) => [c.key, c.label])).toEqual([
      ["status", "Status"],
      ["cf_f1", "Wardrobe"],
    ]);
    expect(storedDetailColumns({ scheduleDetailColumns: { p: ["notes"] } }, "p")).toEqual(["notes"]);
  });
});

describe("shot coverage", () => {
  const days = [
    { id: "d2", label: "", dayNumber: 2 },
    { id: "d4", label: " ", dayNumber: 4 },
    { id: "d5", label: "Pickups", dayNumber: 5 },
  ];

  it("describes a scene split over days with shots still to place", () => {
    const shots = ["a", "b", "c", "d", "e"].map((id) => ({ id, shotlist_scene_id: "s" }));
    const assignments = [
      { shot_id: "a", shoot_day_id: "d5" },
      { shot_id: "b", shoot_day_id: "d5" },
      { shot_id: "c", shoot_day_id: "d4" },
    ];
    const coverage = first(computeDayShotCoverage({ targetDayId: "d5", shots, assignments, days }));
    expect(coverage).toMatchObject({ total: 5, onThisDay: ["a", "b"], unscheduled: ["d", "e"], isSplit: true });
    expect(coverage.onOtherDays).toEqual([{ dayId: "d4", dayNumber: 4, dayLabel: "Day 4", shotIds: ["c"] }]);
    expect(describeShotCoverage(coverage)).toEqual({ state: "partial", text: "3 of 5 scheduled, 1 on Day 4, 2 to place" });
  });

  it("names shots on several days", () => {
    const coverage = first(
      computeDayShotCoverage({
        targetDayId: "d5",
        shots: [{ id: "a", shotlist_scene_id: "s" }],
        assignments: [
          { shot_id: "a", shoot_day_id: "d5" },
          { shot_id: "a", shoot_day_id: "d2" },
        ],
        days,
      }),
    );
    expect(describeShotCoverage(coverage).text).toBe("Fully covered");
    expect(describeMultiDayShot(first(coverage.multiDayShots))).toBe("Scheduled twice: Day 2 and this day");
    expect(describeMultiDayShot({ shotId: "x", dayNumbers: [1, 2, 3, 5], otherDayNumbers: [1, 2, 3], onThisDay: true })).toBe(
      "Scheduled 4 times: Day 1, Day 2, Day 3 and this day",
    );
  });

  it.each([
    ["Golden Hour ", "", "D"],
    ["Morning", "", ""],
    ["dusk", "2", "N2"],
    ["", " 3 ", "3"],
  ])("the time of day %j with suffix %j reads %j", (time, suffix, expected) => {
    expect(suffix ? sceneDayNightCode(time, suffix) : dayNightCode(time)).toBe(expected);
  });
});

describe("the day roster", () => {
  const timeline = resolveDayTimeline({
    dayCallTime: "06:00",
    strips: [1, 2, 3, 4].map((n) => ({ shoot_day_id: "d", scene_id: `s${n}`, order_index: n, duration_override: null })),
    events: [],
    dayShots: [1, 2, 3, 4].map((n) => ({ id: `shot${n}`, shotlist_scene_id: `s${n}`, duration: "30m" })),
    assignments: [],
  });
  const base: DayRosterInput = {
    timeline,
    shotCastLinks: [
      { shot_id: "shot2", cast_id: "mara" },
      { shot_id: "shot4", cast_id: "mara" },
    ],
    projectCast: [
      { id: "mara", character_name: "Mara", actor_name: "Ana" },
      { id: "kit", character_name: "Kit", actor_name: null },
      { id: "ben", character_name: "Ben", actor_name: null },
    ],
    castAvailability: [{ cast_id: "mara", status: "tentative" }],
    castRows: [],
    projectCrew: [
      { id: "gaf", name: "Gil", role: "Gaffer" },
      { id: "dp", name: "Dee", role: "DP" },
      { id: "off", name: "Otto", role: "Grip" },
    ],
    crewAvailability: [
      { crew_id: "gaf", status: "available" },
      { crew_id: "off", status: "unavailable" },
    ],
    crewRows: [],
    generalCallTime: "05:30",
  };

  it("calls cast at their first strip's start, a typed call wins, hand-added members without a call sort last", () => {
    const { cast } = deriveDayRoster({ ...base, castRows: [{ cast_id: "kit", call_time: null, is_removed: false }] });
    expect(cast.map((c) => [c.castId, c.callTime, c.callTimeSource, c.flagged])).toEqual([
      ["mara", "06:30", "derived", true],
      ["kit", null, "derived", false],
    ]);
    const overridden = deriveDayRoster({ ...base, castRows: [{ cast_id: "mara", call_time: "05:45", is_removed: false }] });
    expect(overridden.cast[0]).toMatchObject({ callTime: "05:45", callTimeSource: "override" });
  });

  it("keeps a removed member the shots bring in, marked, and drops a removed hand-added one", () => {
    const { cast } = deriveDayRoster({
      ...base,
      castRows: [
        { cast_id: "mara", call_time: null, is_removed: true },
        { cast_id: "ben", call_time: null, is_removed: true },
      ],
    });
    expect(cast.map((c) => [c.castId, c.removed])).toEqual([["mara", true]]);
  });

  it("lists available crew and hand-added crew (flagged when unavailable) at the day's call, by role", () => {
    const plain = deriveDayRoster(base).crew;
    expect(plain.map((c) => [c.crewId, c.callTime])).toEqual([["gaf", "05:30"]]);
    const added = deriveDayRoster({
      ...base,
      generalCallTime: null,
      crewRows: [{ crew_id: "off", call_time: null, role_override: null, is_removed: false }],
    }).crew;
    expect(added.map((c) => [c.crewId, c.flagged, c.callTime])).toEqual([
      ["gaf", false, null],
      ["off", true, null],
    ]);
  });

  it("skips ids without a record and says so", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const { cast } = deriveDayRoster({ ...base, castRows: [{ cast_id: "ghost", call_time: null, is_removed: false }] });
    expect(cast.map((c) => c.castId)).toEqual(["mara"]);
    expect(warn).toHaveBeenCalledWith("[deriveDayRoster] orphan cast id (no project_cast row), skipping:", "ghost");
    warn.mockRestore();
  });
});

describe("the geocoding cache", () => {
  it("keeps one entry for one address however it was typed", () => {
    localStorage.clear();
    cachePlace(localStorage, "  12 High   Street, Leeds ", { lat: 53.8, lon: -1.5 });
    expect(normaliseAddress("12  HIGH street, leeds")).toBe("12 high street, leeds");
    expect(cachedPlace(localStorage, "12 high street, leeds")).toEqual({ lat: 53.8, lon: -1.5 });
    localStorage.setItem("reelmark_geocode_cache", "{not json");
    expect(cachedPlace(localStorage, "12 high street, leeds")).toBeNull();
  });
});
