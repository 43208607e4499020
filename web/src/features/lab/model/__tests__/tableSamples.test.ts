import { describe, expect, it } from "vitest";

import { gearCatalogue, varietyRows } from "../tableSamples";

describe("the tables page's generated rows", () => {
  const now = new Date("2026-05-15T12:00:00Z");

  it("builds gear rows by their rules", () => {
    const rows = gearCatalogue(1000, now);
    expect(rows).toHaveLength(1000);
    expect(rows[0]).toMatchObject({
      id: "g-0000",
      category: "Camera",
      name: "ARRI Alexa Mini LF",
      serial: "SN-100000",
      weight: 1,
      available: false,
    });
    expect(rows[7]).toMatchObject({
      id: "g-0007",
      category: "Lens",
      name: "Sigma Cine 24-35mm T2.2 FF Zoom",
      serial: "SN-100259",
      weight: 1.1,
      replacement: 2397,
    });
    expect(rows[999]!.serial).toBe("SN-136963");
    expect(rows[3]!.inspected.getTime()).toBe(now.getTime() - 3 * 86_400_000);
  });

  it("leaves the listed fields of the cell-variety rows empty", () => {
    const rows = varietyRows(now);
    const nullFields = (index: number) =>
      Object.entries(rows[index]!)
        .filter(([, value]) => value === null)
        .map(([key]) => key);
    expect(nullFields(4)).toEqual(["text", "count"]);
    expect(nullFields(6)).toEqual(["due"]);
    expect(nullFields(19)).toEqual(["user"]);
    expect(rows[3]!.tags).toEqual(["primary", "rental", "owned", "rigged"]);
  });
});
