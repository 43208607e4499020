import { describe, expect, it } from "vitest";

import type { EquipmentItem } from "../equipment";
import { exportedGear, exportOwnerKeys, gearFileName, gearGroupBy } from "../gearExport";

const item = (name: string, category: string | null, ownership: string | null) =>
  ({ id: name, name, category, ownership, quantity: 1, urgency: "medium", owner_address: null, notes: null }) as unknown as EquipmentItem;

const items = [item("Alexa", "camera", "North"), item("Tape", null, null), item("Sky", "lighting", "Sun")];

describe("the gear export", () => {
  it.each([
    [{}, ["Alexa", "Tape", "Sky"]],
    [{ departmentScope: "custom", selectedDepartments: ["camera", "other"] }, ["Alexa", "Tape"]],
    [{ ownerScope: "custom", selectedOwnerKeys: [""] }, ["Tape"]],
    [{ ownerScope: "custom", selectedOwnerKeys: ["Sun"], departmentScope: "custom", selectedDepartments: ["camera"] }, []],
    [{ departmentScope: "all", selectedDepartments: ["camera"] }, ["Alexa", "Tape", "Sky"]],
  ])("with %j keeps %j", (options, names) => {
    expect(exportedGear(items, options).map((row) => row.name)).toEqual(names);
  });

  it("prints empty texts for missing values and other for no department", () => {
    expect(exportedGear([items[1] as EquipmentItem], {})[0]).toEqual({
      category: "other",
      name: "Tape",
      quantity: 1,
      ownership: "",
      ownerAddress: "",
      pickupDate: "",
      dropoffDate: "",
      urgency: "medium",
      notes: "",
    });
  });

  it("offers the unassigned key only when an item has no owner", () => {
    expect(exportOwnerKeys(items)).toEqual(["North", "Sun", ""]);
    expect(exportOwnerKeys([items[0] as EquipmentItem])).toEqual(["North"]);
  });

  it.each([
    ["Rain  and Day ", "Rain-and-Day-gearlist.pdf"],
    ["", "gear-gearlist.pdf"],
    [null, "gear-gearlist.pdf"],
  ])("names the file of %j %j", (title, name) => expect(gearFileName(title)).toBe(name));

  it.each([
    ["ownership", "ownership"],
    ["flat", "flat"],
    ["colour", "department"],
  ])("groups %j by %j", (value, groupBy) => expect(gearGroupBy({ groupBy: value })).toBe(groupBy));
});
