import { describe, expect, it } from "vitest";

import { availabilityAction, nextAvailabilityStatus, nextPickerStatus, withAvailability } from "../availability";
import { castListLabel, castMemberLabel, normalizeCastName } from "../castLabel";
import { departmentForRole, sortCrewByDepartment } from "../departments";

describe("departments", () => {
  it.each([
    ["Make Up Artist", "Make-up & Hair"],
    ["Boom Op", "Other"],
    ["Best Boy Grip", "Grip"],
    ["Art Director", "Art"],
    ["2nd Unit Director", "Camera"],
    ["Hair & Makeup Artist", "Make-up & Hair"],
    ["Grips", "Grip"],
    ["Colorist", "Other"],
    [null, "Other"],
  ])("the role %j is in %s", (role, department) => {
    expect(departmentForRole(role)).toBe(department);
  });

  it("orders crew by department, then role rank, keeping the given order among equals", () => {
    const rows = [
      { name: "g", role: "Gaffer" },
      { name: "p", role: "Producer" },
      { name: "c", role: "Camera Operator" },
      { name: "d", role: "Director" },
      { name: "x", role: "Runner", department: "Craft" },
      { name: "a", role: "Assistant Art Director" },
    ];
    expect(sortCrewByDepartment(rows).map((r) => r.name)).toEqual(["x", "d", "p", "c", "g", "a"]);
  });
});

describe("cast labels", () => {
  it("names members and lists only known ids", () => {
    const cast = [{ id: "1", character_name: " Mara ", actor_name: "Ana" }];
    expect(castMemberLabel(cast[0])).toBe("Mara (Ana)");
    expect(castMemberLabel({ character_name: "", actor_name: "Ana" })).toBe("Ana");
    expect(castListLabel(["1", "ghost"], cast)).toBe("Mara (Ana)");
    expect(["Det. Hale", "DETECTIVE  HALE!", " Detective Hale !", "- Mara -"].map(normalizeCastName)).toEqual([
      "DET HALE",
      "DETECTIVE HALE",
      "DETECTIVE HALE",
      "MARA",
    ]);
  });
});

describe("availability", () => {
  it("cycles day chips and the form picker their own ways", () => {
    const chips = [null, "available", "unavailable", "tentative"].map(nextAvailabilityStatus);
    expect(chips).toEqual(["available", "unavailable", "tentative", "unset"]);
    const picker: (string | null)[] = [];
    let status = nextPickerStatus(null);
    for (let i = 0; i < 4; i++, status = nextPickerStatus(status)) picker.push(status);
    expect(picker).toEqual(["available", "tentative", "unavailable", null]);
    expect([
      availabilityAction("available", "unset"),
      availabilityAction(null, "available"),
      availabilityAction("tentative", "unavailable"),
    ]).toEqual(["remove", "add", null]);
  });

  it("changes one pair's answer in place or adds a pending one", () => {
    const start = [{ id: "r1", entity_id: "m", shoot_day_id: "d1", status: "available" as const, notes: "n" }];
    expect(withAvailability(start, "m", "d1", "tentative")).toEqual([{ ...start[0], status: "tentative" }]);
    expect(withAvailability(start, "m", "d2", "available").at(-1)).toMatchObject({ id: "pending-m-d2", status: "available" });
    expect(withAvailability(start, "m", "d1", "unset")).toEqual([]);
  });
});
