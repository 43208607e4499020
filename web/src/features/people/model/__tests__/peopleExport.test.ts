import { describe, expect, it } from "vitest";

import { peopleListRequest, type PeopleExportChoice } from "../peopleExport";

const days = Array.from({ length: 12 }, (_, index) => ({ id: `d${index + 1}`, date: `2031-04-${index + 10}`, dayNumber: index + 1 }));
const source = {
  title: "Salt  Flats",
  cast: [
    { id: "c1", character_name: "MARA", is_archived: false },
    { id: "c2", character_name: "GHOST", is_archived: true },
  ],
  crew: [{ id: "w1", name: "Dana", is_archived: false }],
  shootDays: days,
  availability: [{ entity_id: "c1", shoot_day_id: "d1", status: "available", notes: "early" }],
};
const made = { date: "2031-04-01", exportedBy: "Ann Lee", brandData: undefined, projectId: "p1" };
const choice: PeopleExportChoice = {
  include: "both",
  orientation: "portrait",
  pageSize: "letter",
  includeAvailability: true,
  dayColumns: "all",
};

describe("the roster PDF request", () => {
  it("leaves out archived people and keeps the answers of the days that fit the page", () => {
    const request = peopleListRequest(source, choice, made);
    expect(request).toMatchObject({
      templateType: "peoplelist",
      filename: "Reelmark_Salt_Flats_People_2031-04-01.pdf",
      exactFileName: true,
      orientation: "portrait",
      docTypeLabel: "cast-and-crew",
      projectId: "p1",
    });
    expect(request.data.cast).toEqual([source.cast[0]]);
    expect(request.data.crew).toEqual(source.crew);
    expect((request.data.shootDays as typeof days).map((day) => day.id)).toEqual(["d1", "d2", "d3", "d4", "d5", "d6"]);
    expect(request.data.availability).toEqual([{ entity_id: "c1", shoot_day_id: "d1", status: "available" }]);
    expect(request.data.includeAvailability).toBe(true);
  });

  it.each([
    { change: { include: "cast" as const }, cast: 1, crew: 0, dayCount: 6, label: "cast" },
    { change: { include: "crew" as const }, cast: 0, crew: 1, dayCount: 6, label: "crew" },
    { change: { orientation: "landscape" as const }, cast: 1, crew: 1, dayCount: 8, label: "cast-and-crew" },
    { change: { includeAvailability: false }, cast: 1, crew: 1, dayCount: 0, label: "cast-and-crew" },
  ])("with $change it prints $cast cast, $crew crew and $dayCount days", ({ change, cast, crew, dayCount, label }) => {
    const request = peopleListRequest(source, { ...choice, ...change }, made);
    expect(request.data.cast).toHaveLength(cast);
    expect(request.data.crew).toHaveLength(crew);
    expect(request.data.shootDays).toHaveLength(dayCount);
    expect(request.data.includeAvailability).toBe(dayCount > 0);
    expect(request.docTypeLabel).toBe(label);
  });

  it("leaves the summary out when the project has no shoot days", () => {
    const request = peopleListRequest({ ...source, shootDays: [] }, choice, made);
    expect(request.data.includeAvailability).toBe(false);
    expect(request.data.availability).toEqual([]);
  });
});
