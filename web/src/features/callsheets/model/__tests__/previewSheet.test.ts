import { describe, expect, it } from "vitest";

import { defaultCallsheetMeta, type CallsheetMeta, type TalentCall } from "../callsheetMeta";
import type { CrewGroup } from "../crewDepartments";
import type { CallsheetCastMember, CallsheetCrewMember } from "../liveData";
import { buildPreviewSheet, previewDateText, splitCrewByHalf, type PreviewSheetInput } from "../previewSheet";
import { SCENES, SHOTS, shot } from "./fixtures";

const talent = (castId: string, callTime = "", extra: Partial<TalentCall> = {}): TalentCall => ({
  castId,
  callTime,
  pickupTime: "",
  hmuTime: "",
  status: "",
  ...extra,
});
const castMember = (id: string, actor: string, character: string): CallsheetCastMember => ({
  id,
  actor_name: actor,
  character_name: character,
  email: null,
});
const crewMember = (id: string, name: string, role: string | null): CallsheetCrewMember => ({
  id,
  name,
  role,
  status: null,
  email: null,
  phone: null,
});

function input(meta: Partial<CallsheetMeta> = {}, patch: Partial<PreviewSheetInput> = {}): PreviewSheetInput {
  return {
    callsheet: { id: "cs1", title: "  Night Ferry ", general_call_time: "06:30", location_name: null, address: null, lat: null, lon: null },
    meta: { ...defaultCallsheetMeta(), ...meta },
    shootDayDate: null,
    scenes: SCENES,
    shots: SHOTS,
    crew: [],
    cast: [],
    ...patch,
  };
}

const milestones = (sheet: ReturnType<typeof buildPreviewSheet>) => Object.fromEntries(sheet.milestones.map((m) => [m.label, m.value]));

describe("the preview's masthead", () => {
  it("reads an em dash for every milestone the empty schedule cannot give", () => {
    const sheet = buildPreviewSheet(input({ talentCalls: [talent("c1", "07:15")] }), "24h");
    expect(sheet.schedule).toEqual([]);
    expect(milestones(sheet)).toEqual({
      "Crew Call": "06:30",
      "Talent Call": "07:15",
      "Shooting Call": "—",
      Lunch: "—",
      "Est. Wrap": "—",
    });
  });

  it("times the milestones from the schedule and the earliest talent call by the clock", () => {
    const schedule = [
      { id: "i1", type: "crew_call", label: "Crew call", durationMinutes: 15 },
      { id: "i2", type: "scene", sceneId: "s1", label: "KITCHEN", durationMinutes: 30 },
      { id: "i3", type: "lunch", label: "Lunch", durationMinutes: 30 },
      { id: "i4", type: "scene", sceneId: "s2", label: "HARBOUR", durationMinutes: 30 },
    ];
    const sheet = buildPreviewSheet(input({ schedule, talentCalls: [talent("c1", "10:00"), talent("c2", "9:45")] }), "24h");
    // KITCHEN's shots last 60 minutes, HARBOUR's one hour.
    expect(milestones(sheet)).toEqual({
      "Crew Call": "06:30",
      "Talent Call": "09:45",
      "Shooting Call": "06:45",
      Lunch: "07:45",
      "Est. Wrap": "09:15",
    });
    expect(sheet.totalDuration).toBe("2h 45m");
  });

  it("takes a wrap item's start as the wrap", () => {
    const schedule = [
      { id: "i1", type: "scene", sceneId: "s1", label: "KITCHEN", durationMinutes: 30 },
      { id: "w", type: "wrap", label: "Wrap", durationMinutes: 0 },
      { id: "i2", type: "custom", label: "Pack", durationMinutes: 45 },
    ];
    expect(buildPreviewSheet(input({ schedule }), "12h").wrap).toBe("7:30 am");
  });

  it.each([
    [{ title: "  ", dayNumber: 0, totalDays: -2 }, "Untitled callsheet", "Day 1 of 1"],
    [{ title: "Ferry", dayNumber: 3, totalDays: 5 }, "Ferry", "Day 3 of 5"],
  ])("names the sheet and its day (%o)", ({ title, dayNumber, totalDays }, name, dayLine) => {
    const base = input({ dayNumber, totalDays });
    const sheet = buildPreviewSheet({ ...base, callsheet: { ...base.callsheet, title } }, "24h");
    expect([sheet.title, sheet.dayLine]).toEqual([name, dayLine]);
  });

  it("writes a calendar date in the browser's words and other text as it is", () => {
    const expected = new Date(2031, 5, 10).toLocaleDateString(undefined, { weekday: "long", month: "short", day: "numeric" });
    expect(previewDateText("2031-06-10")).toBe(expected);
    expect(previewDateText("next Tuesday")).toBe("next Tuesday");
    expect(previewDateText(null)).toBeNull();
  });

  it("lists the key crew by their whole role", () => {
    const crew = [crewMember("a", "Ana", "Art Director"), crewMember("b", "Bo", " director "), crewMember("c", "Cy", "1st AD")];
    expect(buildPreviewSheet(input({}, { crew }), "24h").keyCrew).toEqual([
      { label: "Director", name: "Bo" },
      { label: "1st AD", name: "Cy" },
    ]);
  });
});

describe("the preview's cast", () => {
  const cast = [castMember("c1", "Ada Stone", "Mara"), castMember("c3", "", "")];

  it("skips a deleted cast member and keeps the next one's number", () => {
    const sheet = buildPreviewSheet(
      input({ talentCalls: [talent("c1", "07:00", { status: "W" }), talent("gone", "07:30"), talent("c3")] }, { cast }),
      "24h",
    );
    expect(sheet.cast.map(({ id, name, role, status, call, onSet }) => ({ id, name, role, status, call, onSet }))).toEqual([
      { id: 1, name: "Ada Stone", role: "Mara", status: "W", call: "07:00", onSet: "07:00" },
      { id: 3, name: "Not cast", role: "Unnamed role", status: "—", call: "06:30", onSet: "06:30" },
    ]);
  });

  it("numbers a scene's cast by their first talent call, from the shots' cast ids and links", () => {
    const shots = [shot("a", "s1", "30m", 1, { cast_members: "c3; c1, nobody" }), shot("b", "s2", "30m", 2)];
    const schedule = [
      { id: "i1", type: "scene", sceneId: "s1", label: "KITCHEN", durationMinutes: 30 },
      { id: "i2", type: "scene", sceneId: "s2", label: "HARBOUR", durationMinutes: 30 },
      { id: "i3", type: "scene", sceneId: "s2", shotId: "b", label: "Insert", durationMinutes: 10 },
    ];
    const sheet = buildPreviewSheet(
      input(
        { schedule, talentCalls: [talent("c1"), talent("gone"), talent("c3"), talent("c1")] },
        { cast, shots, shotCastLinks: [{ shot_id: "b", cast_id: "c3" }] },
      ),
      "24h",
    );
    expect(sheet.schedule.map((row) => (row.kind === "scene" ? [row.scene, row.cast] : null))).toEqual([
      ["Scene —", "1, 3"],
      ["Scene —", "3"],
      ["Shot —", "3"],
    ]);
  });
});

describe("the preview's schedule rows", () => {
  it("marks breaks with their labels and scenes with their heading, day or night and length", () => {
    const schedule = [
      { id: "l", type: "lunch", label: "Lunch", durationMinutes: 30, scheduleDescription: "Tent" },
      { id: "s", type: "scene", sceneId: "s2", label: "x", durationMinutes: 5, scheduleHeading: "Dock", sceneNumberDisplay: "12" },
      { id: "e", type: "custom", label: "", durationMinutes: 5 },
    ];
    expect(buildPreviewSheet(input({ schedule }), "24h").schedule).toEqual([
      { kind: "break", id: "l", start: "06:30", label: "Meal Break · Tent", duration: "30m" },
      { kind: "scene", id: "s", start: "07:00", scene: "Scene 12", heading: "Dock", description: null, dayNight: "D", cast: "—", duration: "1h" },
      { kind: "scene", id: "e", start: "08:00", scene: "Scene —", heading: "—", description: null, dayNight: "—", cast: "—", duration: "5m" },
    ]);
  });
});

describe("the preview's crew and places", () => {
  it("leaves out excluded crew and calls the rest at their override or the general call", () => {
    const crew = [crewMember("a", "Ana", "Gaffer"), crewMember("b", "Bo", null), crewMember("c", "Cy", "Director")];
    const crewOverrides = [
      { crewId: "a", callTime: "05:45", included: true },
      { crewId: "c", callTime: "", included: false },
    ];
    const sheet = buildPreviewSheet(input({ crewOverrides }, { crew }), "24h");
    expect(sheet.crewCount).toBe(2);
    expect(sheet.crewColumns.flat().map((group) => [group.department, group.members.map((m) => [m.name, m.role, m.call])])).toEqual([
      ["Lighting / Electric", [["Ana", "Gaffer", "05:45"]]],
      ["Other", [["Bo", "Crew", "06:30"]]],
    ]);
  });

  it("falls back to the sheet's own place when the day has no locations", () => {
    const base = input();
    const sheet = buildPreviewSheet({ ...base, callsheet: { ...base.callsheet, address: "1 Pier Rd" } }, "24h");
    expect(sheet.locations).toEqual([
      { name: "", address: "1 Pier Rd", description: "", parking: "", parkingAddress: "", hospitalName: "", hospitalAddress: "", hospitalPhone: "" },
    ]);
    expect(buildPreviewSheet(input(), "24h").locations).toEqual([]);
  });

  it("keeps only department notes with text", () => {
    expect(buildPreviewSheet(input({ deptNotes: { Camera: "Bring the long lens", Art: "  " } }), "24h").deptNotes).toEqual([
      { department: "Camera", text: "Bring the long lens" },
    ]);
  });
});

describe("splitting the crew into two columns", () => {
  const groups = (...sizes: number[]): CrewGroup<number>[] =>
    sizes.map((size, index) => ({ department: `D${index}`, members: Array.from({ length: size }, (_, n) => n) }));
  const names = (columns: [CrewGroup<number>[], CrewGroup<number>[]]) => columns.map((column) => column.map((group) => group.department));

  it.each([
    [[], [[], []]],
    [[3], [["D0"], []]],
    [[1, 1, 1, 1], [["D0", "D1"], ["D2", "D3"]]],
    // Weights 3, 3, 2: half of 8 is 4; the second group would overfill the left by more than it lacks.
    [[2, 2, 1], [["D0"], ["D1", "D2"]]],
    // Weights 4, 2, 2, 2: half of 10 is 5; 6 on the left is nearer than 4.
    [[3, 1, 1, 1], [["D0", "D1"], ["D2", "D3"]]],
    // One big first group goes left rather than leaving the left column empty.
    [[9, 1], [["D0"], ["D1"]]],
  ])("sizes %j split as %j", (sizes, expected) => {
    expect(names(splitCrewByHalf(groups(...sizes)))).toEqual(expected);
  });
});
