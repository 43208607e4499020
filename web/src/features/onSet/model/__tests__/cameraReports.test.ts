import { describe, expect, it } from "vitest";

import {
  calendarDate,
  duplicateReportRow,
  newEntryRow,
  newReportRow,
  nextReportNumber,
  storedTitle,
  type CameraReport,
} from "../cameraReports";

describe("a new report's date is today on the user's own calendar", () => {
  it.each([
    // 20:30 in Los Angeles is already the next day in UTC.
    ["America/Los_Angeles", "2026-12-18T04:30:00Z", "2026-12-17"],
    // 09:00 in Auckland is still the day before in UTC.
    ["Pacific/Auckland", "2026-12-17T20:00:00Z", "2026-12-18"],
    ["UTC", "2026-12-17T23:59:00Z", "2026-12-17"],
  ])("in %s at %s it is %s", (timeZone, instant, expected) => {
    const now = new Date(instant);
    expect(calendarDate(now, timeZone)).toBe(expected);
    expect(newReportRow("p1", "u1", { shootDayId: "d1" }, [], now, timeZone).date).toBe(expected);
    const source = {
      project_id: "p1",
      director: "Dee",
      camera_operator: null,
      first_ac: null,
      second_ac: null,
      camera_model: null,
    } as CameraReport;
    expect(duplicateReportRow(source, "d1", "u1", [], now, timeZone).date).toBe(expected);
  });

  it("keeps a date the caller gives", () => {
    expect(
      newReportRow("p1", "u1", { shootDayId: "d1", date: "2031-06-10" }, [], new Date("2026-12-18T04:30:00Z"), "America/Los_Angeles").date,
    ).toBe("2031-06-10");
  });
});

describe("report numbers", () => {
  const reports = [
    { shoot_day_id: "d1", report_number: 1 },
    { shoot_day_id: "d1", report_number: 2 },
    { shoot_day_id: "d2", report_number: 7 },
  ];

  it.each([
    ["d1", 3],
    ["d2", 8],
    ["d3", 1],
  ])("the next report of day %s is #%i", (day, expected) => {
    expect(nextReportNumber(reports, day)).toBe(expected);
  });

  it("a duplicate takes the crew and camera, no notes, and the day's next number", () => {
    const source = {
      project_id: "p1",
      report_number: 2,
      director: "Dee",
      camera_operator: "Cam",
      first_ac: "Fay",
      second_ac: "Sid",
      camera_model: "Alexa 35",
      notes: "Rain at noon",
    } as CameraReport;
    expect(duplicateReportRow(source, "d1", "u2", reports, new Date("2026-12-17T12:00:00Z"))).toEqual({
      project_id: "p1",
      shoot_day_id: "d1",
      report_number: 3,
      date: expect.any(String),
      director: "Dee",
      camera_operator: "Cam",
      first_ac: "Fay",
      second_ac: "Sid",
      camera_model: "Alexa 35",
      notes: null,
      created_by: "u2",
    });
  });
});

describe("storedTitle", () => {
  it.each([
    ["Camera Report #4", 4, null],
    ["  Camera Report #4 ", 4, null],
    ["", 4, null],
    ["Camera Report #3", 4, "Camera Report #3"],
    [" Unit B ", 4, "Unit B"],
  ])("stores %j of report #%i as %j", (typed, number, expected) => {
    expect(storedTitle(typed, number)).toBe(expected);
  });
});

describe("newEntryRow", () => {
  it("places the entry after the highest order index, 0 for the first, with absent values null", () => {
    expect(newEntryRow("e9", "p1", "r1", { lens: "35mm" }, []).order_index).toBe(0);
    const row = newEntryRow("e9", "p1", "r1", { lens: "35mm" }, [{ order_index: 0 }, { order_index: 4 }]);
    expect([row.order_index, row.lens, row.aperture, row.shot_id]).toEqual([5, "35mm", null, null]);
  });
});
