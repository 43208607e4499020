import { describe, expect, it } from "vitest";

import { defaultCallsheetMeta } from "../callsheetMeta";
import { buildCallsheetExportData, schedulesAlone, type CallsheetExportSources, type ExportSection } from "../exportRequest";

const talentCall = (castId: string, callTime: string) => ({ castId, callTime, pickupTime: "", hmuTime: "06:00", status: "W" });

function sources(patch: Partial<CallsheetExportSources> = {}): CallsheetExportSources {
  return {
    projectTitle: "Low Tide",
    dialogTitle: "Dialog title",
    callsheet: { title: "Day 1", general_call_time: "06:30", location_name: "Harbour", address: null },
    meta: {
      ...defaultCallsheetMeta(),
      dayNumber: 2,
      totalDays: 4,
      announcements: "Tide tables",
      schedule: [{ id: "i1", type: "scene", sceneId: "s1", label: "GALLEY", durationMinutes: 30 }],
      talentCalls: [talentCall("c1", "07:00"), talentCall("gone", "07:30")],
      crewOverrides: [
        { crewId: "k2", callTime: "", included: false },
        { crewId: "k1", callTime: "05:45", included: true },
      ],
      durationOverrides: { b: 20 },
      sceneShotOrder: { i1: ["b", "a"] },
    },
    shootDayDate: "2031-06-10",
    crew: [
      { id: "k1", name: "Ana", role: "Gaffer", phone: "555", email: null },
      { id: "k2", name: "Bo", role: "Grip", phone: null, email: null },
      { id: "k3", name: "Cy", role: null, phone: null, email: "cy@example.test" },
    ],
    cast: [{ id: "c1", character_name: "Mara", actor_name: "Ada Stone", phone: null, email: "ada@example.test" }],
    shots: [
      { id: "b", shot_number: "1B", description: "Door", type: null, duration: "15m", shotlist_scene_id: "s1", position: 2, lens: null, movement: null, angle: null, camera: null, cast_members: null },
      { id: "a", shot_number: "1A", description: "Kettle", type: "Wide", duration: "0:45:00", shotlist_scene_id: "s1", position: 1, lens: null, movement: null, angle: null, camera: null, cast_members: null },
      { id: "x", shot_number: "9", description: "Loose", type: null, duration: null, shotlist_scene_id: null, position: null, lens: null, movement: null, angle: null, camera: null, cast_members: null },
    ],
    scenes: [{ id: "s1", name: "GALLEY", setting: "INT", time_of_day: "Day", location_name: "Boat" }],
    weather: null,
    exportDate: "2031-06-01",
    exportedBy: "Olive",
    timeFormat: "24h",
    ...patch,
  };
}

const build = (sections: ExportSection[], detailLevel: "simple" | "detailed" = "detailed", patch: Partial<CallsheetExportSources> = {}) =>
  buildCallsheetExportData(sources(patch), { sections: new Set(sections), detailLevel });

const CREW = [
  { name: "Ana", role: "Gaffer", department: "Gaffer", phone: "555", email: "", callTime: "05:45" },
  { name: "Cy", role: "", department: "", phone: "", email: "cy@example.test", callTime: "" },
];
const TALENT = [
  { characterName: "Mara", actorName: "Ada Stone", phone: "", email: "ada@example.test", callTime: "07:00", pickupTime: "", hmuTime: "06:00", status: "W" },
];

describe("the call sheet's export data", () => {
  it.each<[ExportSection[], { schedule: number; crew: unknown[]; talent: unknown[]; level?: string }]>([
    [["full"], { schedule: 1, crew: CREW, talent: TALENT }],
    [["full", "schedule"], { schedule: 1, crew: CREW, talent: TALENT }],
    [["schedule"], { schedule: 1, crew: [], talent: [], level: "simple" }],
    [["crew"], { schedule: 0, crew: CREW, talent: [] }],
    [["talent"], { schedule: 0, crew: [], talent: TALENT }],
    [["schedule", "talent"], { schedule: 1, crew: [], talent: TALENT, level: "simple" }],
  ])("for %j carries its sections", (sections, expected) => {
    const data = build(sections, "simple");
    expect((data.schedule as unknown[]).length).toBe(expected.schedule);
    expect(data.crew).toEqual(expected.crew);
    expect(data.talent).toEqual(expected.talent);
    expect(data.schedulePdfDetailLevel).toBe(expected.level);
    expect("schedulePdfDetailLevel" in data).toBe(expected.level !== undefined);
  });

  it("says which schedule-only exports get the level box", () => {
    expect([["schedule"], ["schedule", "crew"], ["schedule", "full"], ["crew"]].map((s) => schedulesAlone(new Set(s as ExportSection[])))).toEqual([
      true,
      true,
      false,
      false,
    ]);
  });

  it("names the project and the sheet, falling back when they have no names", () => {
    expect([build(["full"]).project, build(["full"]).callsheet]).toEqual([
      { name: "Low Tide" },
      { title: "Day 1", generalCallTime: "06:30", locationName: "Harbour", address: "", shootDayDate: "2031-06-10" },
    ]);
    const unnamed = build(["full"], "detailed", {
      projectTitle: null,
      callsheet: { title: "", general_call_time: null, location_name: null, address: null },
      shootDayDate: null,
    });
    expect([unnamed.project, unnamed.callsheet]).toEqual([
      { name: "Untitled Project" },
      { title: "Dialog title", generalCallTime: "", locationName: "", address: "", shootDayDate: null },
    ]);
  });

  it("times the schedule and lists each scene's shots by position with their lengths", () => {
    const data = build(["schedule"], "detailed");
    expect(data.schedulePdfDetailLevel).toBe("detailed");
    // 1A lasts 45 minutes, 1B its 20-minute override.
    expect(data.schedule).toEqual([expect.objectContaining({ id: "i1", _startTime: "06:30", _effectiveDuration: 65 })]);
    const shots = (data.shotsByScene as Record<string, { id: string; durationMinutes: number }[]>).s1;
    expect(shots?.map((shot) => [shot.id, shot.durationMinutes])).toEqual([
      ["a", 45],
      ["b", 20],
    ]);
    expect(Object.keys(data.shotsByScene as object)).toEqual(["s1"]);
    expect(data.sceneMap).toEqual({ s1: { name: "GALLEY", setting: "INT", timeOfDay: "Day", location: "Boat" } });
  });

  it("carries the planning record's display settings and the export's stamp", () => {
    const data = build(["full"]);
    expect(data.meta).toEqual({
      dayNumber: 2,
      totalDays: 4,
      announcements: "Tide tables",
      walkieChannels: [],
      durationOverrides: { b: 20 },
      sceneShotOrder: { i1: ["b", "a"] },
      scheduleDisplayFields: ["shot_number", "description"],
      showShotsInSchedule: true,
      scheduleShareAsScenesOnly: false,
    });
    expect([data.exportDate, data.exportedBy, data.weather]).toEqual(["2031-06-01", "Olive", null]);
  });
});
