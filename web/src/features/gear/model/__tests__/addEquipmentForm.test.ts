import { describe, expect, it } from "vitest";

import { addFormError, INITIAL_ADD_VALUES, newEquipmentFrom, valuesAfterAdd } from "../addEquipmentForm";

const values = (patch: Partial<typeof INITIAL_ADD_VALUES>) => ({ ...INITIAL_ADD_VALUES, name: "ARRI Alexa Mini LF", ...patch });

describe("the add form", () => {
  it.each([
    [{ name: "  " }, "Equipment name is required"],
    [{ quantity: 0 }, "Quantity must be at least 1"],
    [{ pickup_date: "2026-05-03", dropoff_date: "2026-05-02" }, "Pickup date must be before dropoff date"],
    [{ pickup_date: "2026-05-02", dropoff_date: "2026-05-02" }, null],
    [{}, null],
  ])("%j gives %j", (patch, error) => expect(addFormError(values(patch))).toBe(error));

  it("trims, leaves out blank owner, address and dates, and stores null specs when none are set", () => {
    expect(newEquipmentFrom(values({ name: " Dolly ", ownership: " North Rentals ", owner_address: "  " }))).toEqual({
      name: "Dolly",
      category: "other",
      quantity: 1,
      notes: "",
      urgency: "medium",
      ownership: "North Rentals",
      spec_overrides_jsonb: null,
    });
  });

  it("keeps the department, owner, address and dates for the next item", () => {
    const next = valuesAfterAdd(
      values({
        category: "camera",
        quantity: 3,
        ownership: "North",
        owner_address: "1 Dock St",
        pickup_date: "2026-05-01",
        notes: "x",
        urgency: "high",
      }),
    );
    expect(next).toMatchObject({
      name: "",
      category: "camera",
      quantity: 1,
      ownership: "North",
      owner_address: "1 Dock St",
      pickup_date: "2026-05-01",
      notes: "",
      urgency: "medium",
    });
  });
});
