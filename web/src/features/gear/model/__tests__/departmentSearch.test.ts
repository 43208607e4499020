import { describe, expect, it } from "vitest";

import { buildDepartmentList } from "../departments";
import { creatableValue, departmentPick, matchingDepartments } from "../departmentSearch";

const list = buildDepartmentList([{ id: "d1", user_id: "u", value: "drone-team", label: "Drone Team", created_at: "2026-01-01" }]);

describe("department search", () => {
  it.each([
    ["", 7, null],
    ["Dro", 2, "dro"],
    ["drone-team", 1, null],
    ["DRONE TEAM", 1, null],
    ["Drone", 1, "drone"],
    ["stunts", 0, "stunts"],
  ])("%j shows %i departments and offers to create %j", (query, count, creatable) => {
    expect(matchingDepartments(list, query)).toHaveLength(count);
    expect(creatableValue(list, query)).toBe(creatable);
  });
});

describe("picking a department by its text", () => {
  it.each([
    ["Camera", { value: "camera" }],
    ["drone team", { value: "drone-team" }],
    ["DRONE-TEAM", { value: "drone-team" }],
    [" Stunts ", { create: "Stunts" }],
  ])("%j gives %j", (text, pick) => expect(departmentPick(list, text)).toEqual(pick));
});
