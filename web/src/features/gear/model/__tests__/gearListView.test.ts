import { describe, expect, it } from "vitest";

import { buildDepartmentList, deptLabel, deptOrder } from "../departments";
import type { EquipmentItem } from "../equipment";
import {
  cardGroups,
  customColumnKey,
  departmentFilterList,
  gearDateText,
  ownerFilterList,
  shownItems,
  tableGroups,
  type GearSortKey,
} from "../gearListView";

const item = (id: string, fields: Partial<EquipmentItem>) =>
  ({ id, name: id, category: null, urgency: "medium", ownership: null, pickup_date: null, created_at: id, ...fields }) as EquipmentItem;

const items = [
  item("1", { name: "Tripod", category: "drone", urgency: "low", pickup_date: "2026-05-03" }),
  item("2", { name: "Alexa", category: "camera", urgency: "critical", ownership: "North" }),
  item("3", { name: "Crash mat", category: "stunts", urgency: "urgent", pickup_date: "2026-05-01", ownership: "Ace" }),
  item("4", { name: "Tape", category: null, urgency: "high", ownership: "North" }),
];

describe("shown items", () => {
  it.each<[GearSortKey, string[]]>([
    ["category", ["2", "1", "4", "3"]],
    ["name", ["2", "3", "4", "1"]],
    ["urgency", ["2", "4", "1", "3"]],
    ["pickup_date", ["3", "1", "2", "4"]],
    ["created_at", ["1", "2", "3", "4"]],
  ])("sorted by %s", (key, ids) => {
    expect(shownItems(items, { owner: null, department: null }, key).map((row) => row.id)).toEqual(ids);
  });

  it.each([
    [{ owner: "North", department: null }, ["2", "4"]],
    [{ owner: "", department: null }, ["1"]],
    [{ owner: null, department: "other" }, ["4"]],
    [{ owner: "North", department: "camera" }, ["2"]],
  ])("filtered by %j", (filters, ids) => {
    expect(shownItems(items, filters, "created_at").map((row) => row.id)).toEqual(ids);
  });
});

describe("grouping by department", () => {
  const list = buildDepartmentList([{ id: "d1", user_id: "u", value: "stunts", label: "Stunts", created_at: "2026-01-01" }]);
  const three = items.slice(0, 3);

  it("orders the tables' groups built-ins, then custom departments, then other values", () => {
    const groups = tableGroups(
      three,
      (value) => deptOrder(list, value),
      (value) => deptLabel(list, value),
    );
    expect(groups.map((group) => [group.value, group.label])).toEqual([
      ["camera", "Camera"],
      ["stunts", "Stunts"],
      ["drone", "Drone"],
    ]);
  });

  it("orders the cards' groups by value, with built-in labels", () => {
    expect(cardGroups(three).map((group) => [group.value, group.label])).toEqual([
      ["camera", "Camera"],
      ["drone", "Drone"],
      ["stunts", "Stunts"],
    ]);
  });
});

describe("filter lists and formats", () => {
  it("offers named owners only, and listed departments before the others in use", () => {
    expect(ownerFilterList(items)).toEqual(["Ace", "North"]);
    expect(departmentFilterList(items, ["camera", "lighting", "stunts"])).toEqual(["camera", "lighting", "stunts", "drone"]);
  });

  it.each([
    ["2026-05-03", "May 3, 2026"],
    ["2026-02-30", "2026-02-30"],
    ["soon", "soon"],
    [null, ""],
  ])("shows the day %j as %j", (day, text) => expect(gearDateText(day)).toBe(text));

  it("makes a custom column key from the name and the time", () => {
    expect(customColumnKey("Case No.", 1712)).toBe("cf_case_no__1712");
  });
});
