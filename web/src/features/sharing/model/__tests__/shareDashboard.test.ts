import { describe, expect, it } from "vitest";

import {
  callsheetPagePath,
  callsheetShareRow,
  gearShareRow,
  peopleShareRow,
  schedulePagePath,
  scheduleShareRow,
  scriptShareRow,
  sharePathFor,
  shareUpdatePath,
  shareUrlFor,
} from "../shareDashboard";
import { splitUpdatableShares, type ShareSurface } from "../shareLinks";

const ORIGIN = "https://app.example";
const link = {
  id: "l1",
  token: "tok",
  label: "  Crew  ",
  is_active: true,
  created_at: "2027-03-04T10:00:00Z",
  created_by: "u1",
  shared_at: null,
};

describe("share link addresses", () => {
  it.each([
    ["schedule", "/share/schedule/tok"],
    ["shotlist", "/share/tok"],
    ["gear", "/share/gear/tok"],
    ["people", "/share/people/tok"],
    ["script", "/share/script/tok"],
    ["callsheet", "/share/callsheet/tok"],
  ] as [ShareSurface, string][])("%s links open at %s", (type, path) => {
    expect(sharePathFor(type, "tok")).toBe(path);
    expect(shareUrlFor(type, "tok", ORIGIN)).toBe(`${ORIGIN}${path}`);
  });

  it("sends schedule and call-sheet links to the pages that update them", () => {
    expect(schedulePagePath("p1")).toBe("/project/p1/schedule");
    expect(callsheetPagePath("p1", "c1")).toBe("/project/p1/callsheets/c1");
    expect(shareUpdatePath({ type: "callsheet", callsheetId: "c1" }, "p1")).toBe("/project/p1/callsheets/c1");
    expect(shareUpdatePath({ type: "gear" }, "p1")).toBeNull();
  });
});

describe("dashboard rows", () => {
  it.each([
    [
      "a schedule link of chosen days",
      scheduleShareRow({ ...link, day_scope: "custom", selected_day_ids: ["d1"], detail_level: "detailed", revoked_at: null }, ORIGIN),
      "1 day · Detailed",
    ],
    [
      "a schedule link of every day",
      scheduleShareRow({ ...link, day_scope: "all", selected_day_ids: [], detail_level: "compact", revoked_at: null }, ORIGIN),
      "All days · Compact",
    ],
    [
      "a gear link of two departments",
      gearShareRow({ ...link, filter_departments: ["camera", "grip"], filter_owners: [] }, ORIGIN),
      "2 departments · All owners",
    ],
    ["a gear link of all gear", gearShareRow({ ...link, filter_departments: null, filter_owners: undefined }, ORIGIN), "All gear"],
    ["a crew sheet", peopleShareRow({ ...link, filter_include: "crew" }, ORIGIN), "Crew only"],
    ["a script link without a title", scriptShareRow({ ...link, script_title: "  " }, ORIGIN), "Full script"],
  ])("describes %s", (_case, row, scope) => {
    expect(row.scopeSummary).toBe(scope);
    expect(row.title).toBe("Crew");
  });

  it("names a link without a label Untitled link", () => {
    expect(gearShareRow({ ...link, label: null }, ORIGIN).title).toBe("Untitled link");
  });

  it("gives a call-sheet link no creator or update time, and its call sheet", () => {
    const row = callsheetShareRow(
      {
        id: "l2",
        token: "cs",
        label: null,
        is_active: false,
        created_at: "2027-03-04T10:00:00Z",
        callsheet_id: "c1",
        pinned_version_id: "v1",
        revoked_at: "2027-03-05T10:00:00Z",
      },
      " Day 1 ",
      ORIGIN,
    );
    expect(row).toMatchObject({
      scopeSummary: "Day 1 · Pinned version",
      createdBy: null,
      sharedAt: null,
      revokedAt: "2027-03-05T10:00:00Z",
      callsheetId: "c1",
      url: `${ORIGIN}/share/callsheet/cs`,
    });
    expect(
      callsheetShareRow(
        { ...row, id: "l3", is_active: true, callsheet_id: "c1", pinned_version_id: null, revoked_at: null, created_at: "" },
        null,
        ORIGIN,
      ).scopeSummary,
    ).toBe("Callsheet · Latest version");
  });

  it("updates in place only active links of kinds refreshed in place", () => {
    const schedule = scheduleShareRow(
      { ...link, id: "s", day_scope: "all", selected_day_ids: [], detail_level: "compact", revoked_at: null },
      ORIGIN,
    );
    const gear = gearShareRow({ ...link, id: "g" }, ORIGIN);
    const revokedPeople = peopleShareRow({ ...link, id: "p", is_active: false, filter_include: "all" }, ORIGIN);
    const { updatable, skipped } = splitUpdatableShares([schedule, gear, revokedPeople]);
    expect(updatable.map((row) => row.id)).toEqual(["g"]);
    expect(skipped).toBe(2);
  });
});
