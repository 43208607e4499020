import { describe, expect, it } from "vitest";

import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";

import type { DayShotRow, EventRow } from "../../model/dayAssignments";
import { buildScheduleExport, buildScheduleExportDays, selectScheduleDays, yesNoText, type ExportDayInput } from "../scheduleExport";

const scene = { id: "s1", name: "KITCHEN", setting: "INT", time_of_day: "Day", page_eighths: 9, location_name: "Studio" } as Scene;
const shot = (id: string, extra: Partial<Shot> = {}) =>
  ({ id, shotlist_scene_id: "s1", shot_number: id.toUpperCase(), duration: "0:20:00", sound: true, vfx: false, ...extra }) as Shot;
const event = (id: string, kind: string, minutes: number, order: number, color: string | null = null): EventRow => ({
  id,
  project_id: "p",
  shoot_day_id: "d1",
  kind,
  label: kind,
  duration_minutes: minutes,
  order_index: order,
  notes: null,
  color,
  icon_id: null,
});
const row = (dayId: string, shotId: string, override: number | null = null): DayShotRow =>
  ({ id: `${dayId}-${shotId}`, shoot_day_id: dayId, shot_id: shotId, position: 0, duration_override: override }) as DayShotRow;

function fixture() {
  const shared = shot("a");
  const days: ExportDayInput[] = [
    { id: "d1", dayNumber: 1, date: "2031-03-04", label: "Day 1", general_call_time: "07:00", shots: [shared] },
    { id: "d3", dayNumber: 3, date: "2031-03-06", label: null, general_call_time: "11:30", shots: [shared] },
  ];
  const strip = (dayId: string, order: number) => ({
    shoot_day_id: dayId,
    scene_id: "s1",
    order_index: order,
    duration_override: null,
    scene,
  });
  const inputs = {
    stripsByDay: { d1: [strip("d1", 1)], d3: [strip("d3", 0)] },
    eventsByDay: { d1: [event("crew", "crew_call", 0, 0), event("lunch", "lunch", 30, 2)], d3: [event("odd", "custom", 30, 1)] },
    assignments: [row("d1", "a"), row("d3", "a", 45)],
    scenes: [scene],
  };
  return { days, inputs };
}

describe("the schedule export", () => {
  it("writes 12-hour times, short clock labels and the kinds' colours and icons", () => {
    const { days, inputs } = fixture();
    const [day1, day3] = buildScheduleExportDays(days, inputs);
    expect(day1?.callTime).toBe("7:00 am");
    expect(day1?.entries.map((entry) => (entry.kind === "event" ? [entry.timeLabel, entry.color, entry.iconId] : entry.startTime))).toEqual(
      [["7 AM", "#3e63dd", "users"], "7:00 am", ["7:20 AM - 7:50 AM", "#e6a750", "utensils"]],
    );
    const custom = day3?.entries.find((entry) => entry.kind === "event");
    expect(custom).toMatchObject({ color: "#94a3b8", iconId: null, timeLabel: "12:15 PM - 12:45 PM" });
  });

  it("keeps 24-hour times as the timeline gives them", () => {
    const { days, inputs } = fixture();
    const [day1] = buildScheduleExportDays(days, inputs, "compact", [], "24h");
    expect(day1?.callTime).toBe("07:00");
    expect(day1?.entries.at(-1)).toMatchObject({ kind: "event", timeLabel: "07:20 - 07:50" });
  });

  it("gives each day its own override of a shot on two days", () => {
    const { days, inputs } = fixture();
    const [day1, day3] = buildScheduleExportDays(days, inputs, "detailed");
    const minutesOf = (day: typeof day1) =>
      day?.entries.flatMap((entry) => (entry.kind === "strip" ? entry.shots.map((s) => s.durationMinutes) : []));
    expect(minutesOf(day1)).toEqual([20]);
    expect(minutesOf(day3)).toEqual([45]);
  });

  it("fills the fixed shot fields and custom columns, the raw key for a lost option", () => {
    const { days, inputs } = fixture();
    const columns = [
      { key: "cf_mood", label: "Mood", width: "10%" },
      { key: "cf_note", label: "Note", width: "10%" },
    ];
    const [day1] = buildScheduleExportDays(
      days,
      {
        ...inputs,
        customFields: [
          { id: "mood", field_type: "select", options: [{ key: "calm", label: "Calm" }] },
          { id: "note", field_type: "text", options: [] },
        ],
        customFieldValues: { a: { mood: { value_text: null, value_option: "gone" }, note: { value_text: "  ", value_option: null } } },
      },
      "detailed",
      columns,
    );
    const strip = day1?.entries.find((entry) => entry.kind === "strip");
    const fields = strip?.kind === "strip" ? strip.shots[0]?.fields : undefined;
    expect(fields).toMatchObject({ sound: "Yes", vfx: "No", duration: "20m", cf_mood: "gone", cf_note: null });
    expect(Object.keys(fields ?? {})).toHaveLength(16);
  });

  it("leaves compact strips without shots and without detail columns", () => {
    const { days, inputs } = fixture();
    const record = buildScheduleExport(days, inputs, "compact", { projectName: "", branding: null }, [
      { key: "type", label: "Type", width: "9%" },
    ]);
    expect(record.project.name).toBe("Untitled Project");
    expect("detailColumns" in record).toBe(false);
    expect(record.days[0]?.entries.every((entry) => entry.kind === "event" || entry.shots.length === 0)).toBe(true);
  });

  it.each([
    [true, "Yes"],
    ["t", "Yes"],
    ["No", "No"],
    [0, "No"],
    [null, null],
    ["maybe", null],
  ])("reads %s as %s", (value, expected) => {
    expect(yesNoText(value)).toBe(expected);
  });

  it("chooses custom days in date order whatever order they were ticked in", () => {
    const days = [{ id: "d1" }, { id: "d2" }, { id: "d3" }, { id: "d4" }];
    expect(selectScheduleDays(days, "custom", ["d4", "d2"]).map((day) => day.id)).toEqual(["d2", "d4"]);
    expect(selectScheduleDays(days, "all", [])).toHaveLength(4);
  });
});
