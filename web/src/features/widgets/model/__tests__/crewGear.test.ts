import { describe, expect, it } from "vitest";

import { EMPTY_TECH_SUMMARY } from "@/features/gear/model/equipment";
import {
  cameraLensPairs,
  configuredShots,
  contactInitials,
  gearCategories,
  gearIntelFooter,
  gearIntelTiles,
  gearIntelWarnings,
  kilowattText,
  lightingItems,
  pendingAge,
  pickableCrew,
  powerCircuitCards,
  powerWarnings,
  rolePercent,
  specCoverage,
} from "../crewGear";

describe("crew", () => {
  const now = new Date("2026-03-10T12:00:00Z");

  it.each([
    ["2026-03-10T11:30:00Z", "1h ago"],
    ["2026-03-10T09:10:00Z", "2h ago"],
    ["2026-03-08T12:00:00Z", "48h ago"],
    [null, "recent"],
    ["yesterday", "recent"],
  ])("a member pending since %s shows %s", (createdAt, text) => {
    expect(pendingAge(createdAt, now)).toBe(text);
  });

  it.each([
    ["Ada Byron King", "AB"],
    ["cher", "C"],
    ["", "N"],
    [null, "N"],
  ])("the contact %s has the initials %s", (name, initials) => {
    expect(contactInitials(name)).toBe(initials);
  });

  it("rounds a role's share and gives 0 for an empty role", () => {
    expect(rolePercent({ count: 3, confirmed: 2 })).toBe(67);
    expect(rolePercent({ count: 0, confirmed: 0 })).toBe(0);
  });

  it("offers crew not yet a contact, matching name or role", () => {
    const crew = [
      { id: "1", name: "Ada", role: "Gaffer", email: null, phone: null },
      { id: "2", name: "Bo", role: "Grip", email: null, phone: null },
      { id: "3", name: "Cy", role: "Best Boy", email: null, phone: null },
    ];
    expect(pickableCrew(crew, new Set(["1"]), "").map((c) => c.id)).toEqual(["2", "3"]);
    expect(pickableCrew(crew, new Set(), "  g ").map((c) => c.id)).toEqual(["1", "2"]);
    expect(pickableCrew(crew, new Set(["2"]), "GRIP")).toEqual([]);
  });
});

describe("gear", () => {
  it("groups items by category in the order read, counting confirmed ones", () => {
    const items = ["confirmed", "needed", "confirmed"].map((status, i) => ({
      id: String(i),
      name: "x",
      category: i === 1 ? "grip" : "camera",
      status,
    }));
    expect(gearCategories(items)).toEqual([
      { category: "camera", total: 2, confirmed: 2, percent: 100 },
      { category: "grip", total: 1, confirmed: 0, percent: 0 },
    ]);
  });

  const typed = (categories: (string | null)[]) =>
    categories.map((category, i) => ({ id: String(i), name: `Item ${i}`, category, status: i % 2 === 0 ? "confirmed" : "needed" }));

  it("counts one category however its case and blanks were typed, named as first written", () => {
    expect(gearCategories(typed(["lighting", "Lighting", " LIGHTING ", "Grip  Truck", "grip truck", " ", null]))).toEqual([
      { category: "lighting", total: 3, confirmed: 2, percent: (2 / 3) * 100 },
      { category: "Grip Truck", total: 2, confirmed: 1, percent: 50 },
      { category: "uncategorized", total: 2, confirmed: 1, percent: 50 },
    ]);
  });

  it("lists every lighting item whatever the category's case and blanks, and no other", () => {
    const items = typed(["lighting", "Lighting", " lighting ", "Lighting accessories", "grip", null]);
    expect(lightingItems(items).map((item) => item.category)).toEqual(["lighting", "Lighting", " lighting "]);
  });

  it("pairs cameras and lenses, leaving out shots with neither", () => {
    const shots = [
      { id: "1", shot_number: "1", camera: "Alexa", lens: "35mm" },
      { id: "2", shot_number: "2", camera: "Alexa", lens: null },
      { id: "3", shot_number: "3", camera: "", lens: " " },
      { id: "4", shot_number: "4", camera: null, lens: null },
      { id: "5", shot_number: "5", camera: "Alexa", lens: "35mm" },
    ];
    const configured = configuredShots(shots);
    expect(configured).toHaveLength(3);
    expect(cameraLensPairs(configured)).toEqual([
      { camera: "Alexa", lens: "35mm", count: 2 },
      { camera: "Alexa", lens: "Unassigned lens", count: 1 },
    ]);
  });

  it("shows a dash for a zero weight while the link tile still counts unlinked items", () => {
    const summary = { ...EMPTY_TECH_SUMMARY, item_count: 3, unlinked_count: 3, missing_specs_count: 3, missing_weight_count: 3 };
    expect(gearIntelTiles(summary).map((t) => [t.label, t.value])).toEqual([
      ["Weight", "—"],
      ["Power", "—"],
      ["Circuits (120V)", "—"],
      ["Linked", "0/3"],
    ]);
    expect(specCoverage(summary)).toEqual({ share: 0, percent: 0 });
    expect(gearIntelFooter(summary)).toBe("3 unlinked · 3 missing weight");
  });

  it("words the warnings in the singular for one item", () => {
    const summary = { ...EMPTY_TECH_SUMMARY, household_unsafe_count: 1, dedicated_circuit_count: 2, missing_power_count: 2 };
    expect(gearIntelWarnings(summary)).toEqual(["1 item not household-safe", "2 need dedicated circuit"]);
    expect(powerWarnings(summary)).toEqual(["1 item not safe on household circuits", "2 items missing power data. Totals are incomplete"]);
  });

  it.each([
    [950, null],
    [1000, "(1.0 kW)"],
    [1250, "(1.3 kW)"],
  ])("a total of %i W shows %s", (watts, text) => {
    expect(kilowattText(watts)).toBe(text);
  });

  it("shows a circuit card only for a voltage that draws current", () => {
    const summary = { ...EMPTY_TECH_SUMMARY, total_watts: 1800, total_amps_120v: 15, estimated_circuits_120v: 1 };
    expect(powerCircuitCards(summary)).toEqual([{ label: "120V", amps: "15 A", circuits: "~1 circuit needed (15A)" }]);
  });
});
