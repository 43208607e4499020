import { describe, expect, it } from "vitest";

import { describeGearShareScope, gearOwnerOptions, gearShareUrl, parseGearShareScope } from "../gearShare";
import { ALL_SCOPE, chooseScopeMode, gearScopeRequest, NO_DEPARTMENT_TEXT, NO_OWNER_TEXT, toggleScopeValue } from "../gearShareForm";
import { groupSharedGear, readSharedGearList, sharedGearSubtitle, type SharedGearItem } from "../sharedGearList";

describe("gear link scopes", () => {
  it.each([
    [{ departments: ["camera", "lighting"], owners: [] }, "2 departments · All owners"],
    [{ departments: [], owners: ["North Rentals"] }, "All departments · 1 owner"],
    [{ departments: ["camera"], owners: ["", "A"] }, "1 department · 2 owners"],
    [{ departments: [], owners: [] }, "All gear"],
  ])("describes %j as %s", (scope, text) => {
    expect(describeGearShareScope(scope)).toBe(text);
  });

  it.each([
    [
      { filter_departments: ["camera", 3, null], filter_owners: [""] },
      { departments: ["camera"], owners: [""] },
    ],
    [
      { filter_departments: "camera", filter_owners: { a: 1 } },
      { departments: [], owners: [] },
    ],
    [null, { departments: [], owners: [] }],
  ])("reads the scope of %j", (row, scope) => {
    expect(parseGearShareScope(row)).toEqual(scope);
  });

  it("builds the public address from the origin", () => {
    expect(gearShareUrl("abc", "https://app.example")).toBe("https://app.example/share/gear/abc");
  });

  it("offers each owner once, as first written, and Unassigned when an item has none", () => {
    const items = [{ ownership: "North Rentals" }, { ownership: "north rentals" }, { ownership: "  " }, { ownership: "Acme" }];
    expect(gearOwnerOptions(items)).toEqual([
      { key: "Acme", label: "Acme" },
      { key: "North Rentals", label: "North Rentals" },
      { key: "", label: "Unassigned" },
    ]);
  });
});

describe("creating a scoped gear link", () => {
  it("ticks everything offered when a custom selection starts empty, and keeps an earlier selection", () => {
    expect(chooseScopeMode(ALL_SCOPE, "custom", ["North Rentals", ""])).toEqual({ mode: "custom", selected: ["North Rentals", ""] });
    expect(chooseScopeMode({ mode: "all", selected: ["camera"] }, "custom", ["camera", "grip"])).toEqual({
      mode: "custom",
      selected: ["camera"],
    });
  });

  it.each([
    [ALL_SCOPE, ALL_SCOPE, { ok: true, filter_departments: [], filter_owners: [] }],
    [{ mode: "custom", selected: ["camera"] }, ALL_SCOPE, { ok: true, filter_departments: ["camera"], filter_owners: [] }],
    [
      { mode: "all", selected: ["camera"] },
      { mode: "custom", selected: [""] },
      { ok: true, filter_departments: [], filter_owners: [""] },
    ],
    [{ mode: "custom", selected: [] }, ALL_SCOPE, { ok: false, error: NO_DEPARTMENT_TEXT }],
    [ALL_SCOPE, { mode: "custom", selected: [] }, { ok: false, error: NO_OWNER_TEXT }],
  ] as const)("sends %j and %j as %j", (departments, owners, request) => {
    expect(
      gearScopeRequest({ ...departments, selected: [...departments.selected] }, { ...owners, selected: [...owners.selected] }),
    ).toEqual(request);
  });

  it("ticks and unticks one value", () => {
    const ticked = toggleScopeValue({ mode: "custom", selected: ["camera"] }, "grip");
    expect(ticked.selected).toEqual(["camera", "grip"]);
    expect(toggleScopeValue(ticked, "camera").selected).toEqual(["grip"]);
  });
});

const item = (fields: Partial<SharedGearItem>): SharedGearItem => ({
  id: fields.name ?? "x",
  name: "x",
  category: "camera",
  quantity: 1,
  notes: null,
  urgency: "medium",
  ownership: null,
  owner_address: null,
  pickup_date: null,
  dropoff_date: null,
  ...fields,
});

describe("the public gear list", () => {
  it("groups owners and addresses ignoring case, headed as written first, in order of first appearance", () => {
    const departments = groupSharedGear([
      item({ name: "Tripod", ownership: null }),
      item({ name: "Alexa", ownership: "North Rentals", owner_address: "1 Dock Rd" }),
      item({ name: "Prime", ownership: "north rentals", owner_address: "1 dock rd" }),
      item({ name: "Zoom", ownership: "North Rentals", owner_address: "2 Pier St" }),
    ]);
    expect(departments[0]?.owners.map((group) => [group.owner, group.address, group.items.map((entry) => entry.name)])).toEqual([
      [null, null, ["Tripod"]],
      ["North Rentals", "1 Dock Rd", ["Alexa", "Prime"]],
      ["North Rentals", "2 Pier St", ["Zoom"]],
    ]);
  });

  it("orders departments by value, with built-in labels and other values as stored", () => {
    const departments = groupSharedGear([
      item({ category: "sound" }),
      item({ category: "" }),
      item({ category: "drone-team" }),
      item({ category: "camera" }),
    ]);
    expect(departments.map((department) => [department.label, department.count])).toEqual([
      ["Camera", 1],
      ["drone-team", 1],
      ["Other", 1],
      ["Sound", 1],
    ]);
  });

  it.each([
    [null, null],
    [[], null],
    [{ project_title: "Salt Marsh", items: [{ id: "1", name: "Tripod", quantity: 2 }, "junk"], shared_at: "2026-01-01T00:00:00Z" }, 1],
  ])("reads %j", (data, items) => {
    const list = readSharedGearList(data);
    expect(list === null ? null : list.items.length).toBe(items);
  });

  it.each([
    [1, 1, "1 item · 1 department"],
    [5, 2, "5 items · 2 departments"],
  ])("says %i items in %i departments as %s", (items, departments, text) => {
    expect(sharedGearSubtitle(items, departments)).toBe(text);
  });
});
