import { afterEach, describe, expect, it } from "vitest";

import { planShotMove } from "../dayAssignments";
import { ganttGroups, ganttRows, storedLeftWidth } from "../ganttRows";
import { resolveScheduleView, stripboardSwitchOn } from "../scheduleViews";
import {
  boardOrder,
  buildDayShotMap,
  buildShotDayMap,
  clickSelection,
  columnSummary,
  draggedShotIds,
  planCellAssign,
  planDrop,
  pruneSelection,
  shotCardNumber,
  shotSceneHeading,
  shotTypeAbbreviation,
} from "../shotBoard";

const shot = (id: string, scene: string | null = null) => ({ id, shotlist_scene_id: scene, shot_number: null, type: null });

// Day 1 holds A, B, C; day 2 holds D and also C (a shot on two days); E and F are unscheduled.
const days = [
  { id: "d1", shots: [shot("A", "s1"), shot("B", "s1"), shot("C", "s2")] },
  { id: "d2", shots: [shot("D", "s2"), shot("C", "s2")] },
];
const unscheduled = [shot("E", "s1"), shot("F")];
const dayShotMap = buildDayShotMap(days, unscheduled);
const shotDayMap = buildShotDayMap(days, unscheduled);

/** The columns a planned move leaves behind, or null for a move that does nothing. */
const after = (move: ReturnType<typeof planDrop>) => (move ? planShotMove(move).columns : null);

describe("the board's columns", () => {
  it("keys every day by id and the unscheduled shots by the empty text; a shot on two days belongs to the later", () => {
    expect(dayShotMap).toEqual({ d1: ["A", "B", "C"], d2: ["D", "C"], "": ["E", "F"] });
    expect(shotDayMap.get("C")).toBe("d2");
    expect(shotDayMap.get("A")).toBe("d1");
    expect(shotDayMap.get("E")).toBeNull();
    expect(boardOrder(dayShotMap, ["d1", "d2"])).toEqual(["A", "B", "C", "D", "E", "F"]);
  });
});

describe("where a drop sends shots", () => {
  it.each([
    ["A onto C lands before C", ["A"], { kind: "shot", column: "d1", shotId: "C" }, { d1: ["B", "A", "C"] }],
    ["C onto A lands before A", ["C"], { kind: "shot", column: "d1", shotId: "A" }, { d1: ["C", "A", "B"] }],
    ["A onto its own column goes to the end", ["A"], { kind: "column", column: "d1" }, { d1: ["B", "C", "A"] }],
    [
      "an unscheduled shot onto day 2's column goes to its end",
      ["E"],
      { kind: "column", column: "d2" },
      { d2: ["D", "C", "E"], "": ["F"] },
    ],
    [
      "a shot on two days dropped on a third place is only there",
      ["C"],
      { kind: "column", column: "" },
      { d1: ["A", "B"], d2: ["D"], "": ["E", "F", "C"] },
    ],
    [
      "a selection dragged onto a card keeps board order before it",
      ["A", "D", "F"],
      { kind: "shot", column: "d1", shotId: "C" },
      { d1: ["B", "A", "D", "F", "C"], d2: ["C"], "": ["E"] },
    ],
  ] as const)("%s", (_, dragged, target, expected) => {
    const move = planDrop({ dragged: [...dragged], target, dayShotMap, shotDayMap });
    expect(move?.toDayId).toBe(target.column === "" ? null : target.column);
    expect(after(move)).toMatchObject(expected);
  });

  it.each([
    ["one card onto the place it holds", ["A"], { kind: "shot", column: "d1", shotId: "B" }],
    ["one card let go over itself", ["A"], { kind: "shot", column: "d1", shotId: "A" }],
    ["the last card onto its own column", ["C"], { kind: "column", column: "d2" }],
    ["no target", ["A"], null],
    ["a column that is not on the board", ["A"], { kind: "column", column: "gone" }],
  ] as const)("does nothing for %s", (_, dragged, target) => {
    expect(planDrop({ dragged: [...dragged], target, dayShotMap, shotDayMap })).toBeNull();
  });

  it("hands the mutation a copy of the columns, so a later change of the page's map cannot reach it", () => {
    const move = planDrop({ dragged: ["E"], target: { kind: "column", column: "d1" }, dayShotMap, shotDayMap });
    move?.dayShotMap.d1?.push("X");
    expect(dayShotMap.d1).toEqual(["A", "B", "C"]);
  });
});

describe("click-to-assign in the Gantt view", () => {
  it("sends the shot alone to the end of the clicked day, off every other day", () => {
    const move = planCellAssign({ shotId: "C", dayId: "d1", dayShotMap, shotDayMap });
    expect(move).toMatchObject({ shotIds: ["C"], toDayId: "d1", toIndex: 2 });
    expect(after(move)).toMatchObject({ d1: ["A", "B", "C"], d2: ["D"] });
  });

  it("does nothing on the cell of the shot's own day", () => {
    expect(planCellAssign({ shotId: "C", dayId: "d2", dayShotMap, shotDayMap })).toBeNull();
  });
});

describe("the selection", () => {
  const one = new Set(["A"]);
  it("a plain click selects one shot, and leaves a lone selection of that shot as it is", () => {
    expect([...clickSelection(new Set(["A", "B"]), "C", false)]).toEqual(["C"]);
    expect(clickSelection(one, "A", false)).toBe(one);
  });

  it("a modified click toggles", () => {
    expect([...clickSelection(one, "B", true)].sort()).toEqual(["A", "B"]);
    expect([...clickSelection(new Set(["A", "B"]), "A", true)]).toEqual(["B"]);
  });

  it("a grab drags the whole selection in board order only when the grabbed shot is part of a larger one", () => {
    const order = boardOrder(dayShotMap, ["d1", "d2"]);
    expect(draggedShotIds("F", new Set(["F", "A", "D"]), order)).toEqual(["A", "D", "F"]);
    expect(draggedShotIds("A", one, order)).toEqual(["A"]);
    expect(draggedShotIds("B", new Set(["A", "C"]), order)).toEqual(["B"]);
  });

  it("loses shots that are gone and stays the same set when none is", () => {
    const selection = new Set(["A", "Z"]);
    expect([...pruneSelection(selection, new Set(["A", "B"]))]).toEqual(["A"]);
    expect(pruneSelection(one, new Set(["A"]))).toBe(one);
  });
});

describe("what a shot card says", () => {
  it.each([
    ["Medium Close Up", "MCU"],
    ["Two Shot", "2S"],
    ["Insert", "INS"],
    ["dolly zoom", "DOL"],
    [null, "—"],
  ])("type %s reads %s", (type, expected) => {
    expect(shotTypeAbbreviation(type)).toBe(expected);
  });

  it.each([
    [null, "Unassigned"],
    [{ setting: "int.", location_name: "Ferry deck", name: "DECK" }, "INT. Ferry deck"],
    [{ setting: "EXT", location_name: null, name: "HARBOUR" }, "EXT. HARBOUR"],
    [{ setting: "", location_name: null, name: "" }, "—"],
  ])("heading of %j is %s", (scene, expected) => {
    expect(shotSceneHeading(scene)).toBe(expected);
  });

  it.each([
    [[{ duration: "0:30:00" }, { duration: "35" }], "2 shots · 1h 5min"],
    [[{ duration: "soon" }, { duration: null }], "2 shots"],
    [[{ duration: "0:00:20" }], "1 shot · 1min"],
    [[], "0 shots"],
  ])("a column of %j says %s", (shots, expected) => {
    expect(columnSummary(shots)).toBe(expected);
  });

  it("numbers a card by its own number, else its place in the column, else an em dash", () => {
    expect(shotCardNumber({ shot_number: " 4B " }, 2)).toBe("4B");
    expect(shotCardNumber({ shot_number: "  " }, 2)).toBe("2");
    expect(shotCardNumber({ shot_number: null }, null)).toBe("—");
  });
});

describe("the Gantt rows", () => {
  const scenes = [
    { id: "s2", name: "HARBOUR" },
    { id: "s1", name: "KITCHEN" },
  ];
  const shots = [shot("A", "s1"), shot("B", "s1"), shot("C", "s2"), shot("D", "s2"), shot("E", "s1"), shot("F"), shot("G", "gone")];
  const map = new Map(shotDayMap).set("G", "d1");

  it("groups scheduled shots by scene in scene order, then those without a known scene, then the unscheduled", () => {
    const groups = ganttGroups({ scenes, shots, shotDayMap: map });
    expect(groups.map((group) => [group.label, group.shots.map((entry) => entry.id)])).toEqual([
      ["HARBOUR", ["C", "D"]],
      ["KITCHEN", ["A", "B"]],
      ["No scene", ["G"]],
      ["Unscheduled", ["E", "F"]],
    ]);
  });

  it("keeps only the header of a collapsed group", () => {
    const groups = ganttGroups({ scenes, shots, shotDayMap: map });
    const rows = ganttRows(groups, new Set(["scene:s2"]));
    expect(rows.slice(0, 3).map((row) => (row.kind === "group" ? `${row.label} ${row.count}` : row.key))).toEqual([
      "HARBOUR 2",
      "KITCHEN 2",
      "A",
    ]);
  });

  it.each([
    [null, 300],
    ["150", 300],
    ["900", 300],
    ["wide", 300],
    ["200", 200],
    ["420", 420],
  ])("a stored shot-pane width of %s opens at %i px", (stored, width) => {
    expect(storedLeftWidth(stored)).toBe(width);
  });
});

describe("the page's view", () => {
  afterEach(() => {
    window.localStorage.clear();
    window.history.replaceState(null, "", "/");
  });

  it.each([
    ["timeline", true, "timeline"],
    ["timeline", false, "board"],
    ["calendar", true, "board"],
    [null, true, "board"],
  ] as const)("a stored %s with the Gantt view offered=%s opens %s", (stored, offered, expected) => {
    expect(resolveScheduleView(stored, offered)).toBe(expected);
  });

  it("shows the stripboard unless the local switch, else the query, turns it off; the local switch wins", () => {
    expect(stripboardSwitchOn()).toBe(true);
    window.history.replaceState(null, "", "/?stripboard=0");
    expect(stripboardSwitchOn()).toBe(false);
    window.history.replaceState(null, "", "/?stripboard=1");
    window.localStorage.setItem("ff:schedule_stripboard_enabled", "false");
    expect(stripboardSwitchOn()).toBe(false);
  });
});
