import { describe, expect, it } from "vitest";

import { catalogFields, catalogFormValues, categoryLabel, deletedText, pageCount, type AdminCatalogItem } from "../catalogItem";

describe("catalogFields", () => {
  it("trims texts, reads numbers and derives pounds", () => {
    const values = { ...catalogFormValues(null), canonical_name: "  C-stand ", brand: "  ", weight_kg: "1.5", power_watts: "abc" };
    expect(catalogFields(values, null)).toMatchObject({
      canonical_name: "C-stand",
      brand: null,
      weight_kg: 1.5,
      weight_lbs: 3.31,
      power_watts: null,
      category: "other",
      source: "admin",
    });
    expect(catalogFields(values, null)).not.toHaveProperty("manually_verified");
    expect(catalogFields({ ...values, weight_kg: "" }, null)).toMatchObject({ weight_kg: null, weight_lbs: null });
  });

  it("keeps an edited item's source and sends its verified switch", () => {
    const item = {
      id: "i1",
      canonical_name: "Orbiter",
      source: "seed",
      category: "lighting",
      manually_verified: false,
    } as AdminCatalogItem;
    const values = { ...catalogFormValues(item), manually_verified: true };
    expect(catalogFields(values, item)).toMatchObject({ source: "seed", manually_verified: true, category: "lighting" });
  });
});

describe("labels", () => {
  it("names categories, pages and deletions", () => {
    expect(categoryLabel("grip")).toBe("Grip");
    expect(categoryLabel("drones")).toBe("Drones");
    expect([pageCount(0), pageCount(50), pageCount(51)]).toEqual([1, 1, 2]);
    expect(deletedText("Orbiter", 4)).toBe("Orbiter deleted. 4 pieces of user gear lost its catalog link.");
    expect(deletedText("Orbiter", 1)).toBe("Orbiter deleted. 1 piece of user gear lost its catalog link.");
    expect(deletedText("Orbiter", 0)).toBe("Orbiter deleted");
  });
});
