import { describe, expect, it } from "vitest";

import { flattenCustomFields, splitCustomFields, type EquipmentRow } from "../customValues";

const row = (custom_fields: EquipmentRow["custom_fields"]) => ({ id: "e1", name: "Dolly", custom_fields }) as unknown as EquipmentRow;

describe("custom column values", () => {
  it("flattens valid keys onto the item and drops the object", () => {
    const item = flattenCustomFields(row({ cf_serial_1: "A12", "bad key": "x" }));
    expect(item).toMatchObject({ id: "e1", cf_serial_1: "A12" });
    expect(item).not.toHaveProperty("custom_fields");
    expect(item).not.toHaveProperty("bad key");
  });

  it("reads a row without custom values", () => {
    expect(flattenCustomFields(row(null))).toEqual({ id: "e1", name: "Dolly" });
  });

  it("splits a write into own fields and custom values", () => {
    expect(splitCustomFields({ name: "Dolly", cf_serial_1: "A12", cf_case_2: null, cf_Bad: "x" })).toEqual({
      fields: { name: "Dolly", cf_Bad: "x" },
      custom: { cf_serial_1: "A12", cf_case_2: null },
    });
  });
});
