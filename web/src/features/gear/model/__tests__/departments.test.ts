import { describe, expect, it } from "vitest";

import { buildDepartmentList, departmentSlug, deptLabel, deptOrder, type UserDepartmentRow } from "../departments";

const row = (id: string, value: string, label: string, created_at: string): UserDepartmentRow => ({
  id,
  user_id: "u1",
  value,
  label,
  created_at,
});

describe("department slugs", () => {
  it.each([
    ["Drone Team", "drone-team"],
    ["drone team!", "drone-team"],
    ["  --Stunts & FX--  ", "stunts-fx"],
    ["Über", "ber"],
    ["!!!", ""],
  ])("%j becomes %j", (name, slug) => expect(departmentSlug(name)).toBe(slug));
});

describe("the department list", () => {
  const list = buildDepartmentList([
    row("d2", "stunts", "Stunts", "2026-02-01T00:00:00Z"),
    row("d1", "drone-team", "Drone Team", "2026-01-01T00:00:00Z"),
    row("d3", "camera", "My Camera", "2026-03-01T00:00:00Z"),
  ]);

  it("lists the built-ins without other, then custom rows by creation, skipping repeats", () => {
    expect(list.map((department) => [department.value, department.isCustom])).toEqual([
      ["camera", false],
      ["lighting", false],
      ["grip", false],
      ["sound", false],
      ["art", false],
      ["wardrobe", false],
      ["drone-team", true],
      ["stunts", true],
    ]);
    expect(list[6]?.id).toBe("d1");
  });

  it.each([
    ["camera", "Camera", 0],
    ["drone-team", "Drone Team", 6],
    ["stunts", "Stunts", 7],
    ["drone", "Drone", 8],
    ["other", "Other", 9],
    ["", "Other", 9],
    [null, "Other", 9],
  ])("%j is labelled %j and sorts at %i", (value, label, order) => {
    expect(deptLabel(list, value)).toBe(label);
    expect(deptOrder(list, value)).toBe(order);
  });
});
