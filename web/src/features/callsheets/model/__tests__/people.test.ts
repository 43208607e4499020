import { describe, expect, it } from "vitest";

import { callsheetCrewDepartment, groupCrewByDepartment, splitCrewColumns } from "../crewDepartments";
import { HEADER_KEY_STAFF, matchKeyStaff, PRODUCTION_KEY_ROLES } from "../keyStaff";

describe("crew departments", () => {
  it.each([
    ["Art Director", "Art"],
    ["Best Boy Electric", "Lighting / Electric"],
    ["Best Boy Grip", "Grip"],
    ["Costume Designer", "Wardrobe"],
    ["Director", "Production"],
    ["2nd  AD", "Production"],
    ["DP", "Camera"],
    ["Camera Op", "Camera"],
    ["Boom Operator", "Sound"],
    ["Key Grip", "Grip"],
    ["Gaffer", "Lighting / Electric"],
    ["Hair & Makeup", "Hair & Makeup"],
    ["Caterer", "Other"],
    ["", "Other"],
  ])("%s goes to %s", (role, department) => {
    expect(callsheetCrewDepartment(role)).toBe(department);
  });

  it("groups in the order of their first member, or as one group without grouping", () => {
    const rows = [
      { name: "A", role: "Gaffer" },
      { name: "B", role: "Director" },
      { name: "C", role: "Electric" },
    ];
    expect(groupCrewByDepartment(rows, true).map((group) => [group.department, group.members.map((row) => row.name)])).toEqual([
      ["Lighting / Electric", ["A", "C"]],
      ["Production", ["B"]],
    ]);
    expect(groupCrewByDepartment(rows, false).map((group) => group.department)).toEqual(["All crew"]);
  });

  it("puts a group in the left column while the left is not heavier", () => {
    const groups = [5, 1, 1, 1].map((size, index) => ({ department: `g${index}`, members: Array.from({ length: size }) }));
    const [left, right] = splitCrewColumns(groups);
    expect([left.map((group) => group.department), right.map((group) => group.department)]).toEqual([["g0"], ["g1", "g2", "g3"]]);
  });
});

describe("key staff", () => {
  const crew = [
    { name: "Ivo", role: "Director" },
    { name: "Pat", role: " 1st  AD " },
    { name: "Ray", role: "Assistant Director" },
    { name: "Kim", role: "Director of Photography" },
  ];

  it("takes the first crew member of each role by the whole role", () => {
    expect(matchKeyStaff(crew, HEADER_KEY_STAFF).map((line) => [line.label, line.name])).toEqual([
      ["Director", "Ivo"],
      ["1st AD", "Pat"],
    ]);
  });

  it("adds the project's director and DP only where no crew member holds the role", () => {
    const lines = matchKeyStaff(crew, PRODUCTION_KEY_ROLES, [
      { label: "Director", name: "Someone Else" },
      { label: "DP", name: "Ignored" },
    ]);
    expect(lines.map((line) => [line.label, line.name])).toEqual([
      ["Director", "Ivo"],
      ["1st AD", "Pat"],
      ["DP", "Kim"],
    ]);
    expect(matchKeyStaff([], HEADER_KEY_STAFF, [{ label: "Director", name: " Noor " }])).toEqual([
      { label: "Director", name: "Noor", member: null },
    ]);
  });
});
