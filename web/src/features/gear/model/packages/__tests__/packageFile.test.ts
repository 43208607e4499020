import { describe, expect, it } from "vitest";

import type { EquipmentPackage } from "../equipmentPackage";
import { importOutcomeText, InvalidPackageFile, packageFileName, packageFileText, parsePackageFile } from "../packageFile";

const LINK = "0F8FAD5B-D9CB-469F-A165-70867728950E";

const pack = (overrides: Partial<EquipmentPackage> = {}): EquipmentPackage => ({
  id: "p1",
  user_id: "u1",
  name: "A Cam Kit",
  ownership_name: "North Rentals",
  owner_address: null,
  created_at: "2026-01-01T00:00:00Z",
  items: [
    { id: "i1", package_id: "p1", name: "Alexa Mini LF", category: "camera", quantity: 1, catalog_item_id: LINK, created_at: "" },
    { id: "i2", package_id: "p1", name: "Sandbag", category: "grip", quantity: 6, catalog_item_id: null, created_at: "" },
  ],
  ...overrides,
});

describe("package file names", () => {
  it.each([
    ["A Cam Kit", "a-cam-kit.json"],
    ["  B   unit\tlights ", "-b-unit-lights-.json"],
    ["Grip", "grip.json"],
  ])("names %j as %s", (name, file) => {
    expect(packageFileName(name)).toBe(file);
  });
});

describe("writing a package file", () => {
  it("carries the format version and a catalogue id only on linked items", () => {
    const text = packageFileText([pack()]);
    expect(text).toContain('\n  "packages"');
    expect(JSON.parse(text)).toEqual({
      reelmark_equipment_packages: 1,
      packages: [
        {
          name: "A Cam Kit",
          ownership_name: "North Rentals",
          owner_address: null,
          items: [
            { name: "Alexa Mini LF", category: "camera", quantity: 1, catalog_item_id: LINK },
            { name: "Sandbag", category: "grip", quantity: 6 },
          ],
        },
      ],
    });
  });

  it("reads back what it wrote", () => {
    const { packages, skipped } = parsePackageFile(packageFileText([pack()]));
    expect(skipped).toBe(0);
    expect(packages[0]?.items.map((item) => item.catalog_item_id)).toEqual([LINK, undefined]);
  });
});

describe("reading a package file", () => {
  const item = (fields: Record<string, unknown>) => JSON.stringify({ name: "Kit", items: [{ name: "Tripod", ...fields }] });

  it.each([
    ["quantity 0", item({ quantity: 0 }), { name: "Tripod", category: "other", quantity: 1 }],
    ["a quantity that is text", item({ quantity: "4" }), { name: "Tripod", category: "other", quantity: 1 }],
    ["a fractional quantity", item({ quantity: 2.6, category: "grip" }), { name: "Tripod", category: "grip", quantity: 3 }],
    ["a catalogue id that is no UUID", item({ catalog_item_id: "alexa-1" }), { name: "Tripod", category: "other", quantity: 1 }],
    [
      "an upper-case UUID",
      item({ catalog_item_id: LINK, quantity: 2 }),
      { name: "Tripod", category: "other", quantity: 2, catalog_item_id: LINK },
    ],
  ])("reads %s", (_case, text, expected) => {
    expect(parsePackageFile(text).packages[0]?.items).toEqual([expected]);
  });

  it.each([
    ["a whole export", JSON.stringify({ reelmark_equipment_packages: 1, packages: [{ name: "A" }, { name: "B" }] }), ["A", "B"], 0],
    ["a plain list", JSON.stringify([{ name: "A" }, { items: [] }, "B"]), ["A"], 2],
    ["one package", JSON.stringify({ name: "Solo", ownership_name: 7 }), ["Solo"], 0],
    ["a package without a name", JSON.stringify({ packages: [{ items: [{ name: "Tripod" }] }] }), [], 1],
  ])("reads %s, skipping entries without a text name", (_case, text, names, skipped) => {
    const parsed = parsePackageFile(text);
    expect(parsed.packages.map((entry) => entry.name)).toEqual(names);
    expect(parsed.skipped).toBe(skipped);
  });

  it("drops items without a text name and keeps owner texts only", () => {
    const parsed = parsePackageFile(
      JSON.stringify({ name: "Kit", ownership_name: 3, owner_address: "Dock 4", items: [{ quantity: 2 }, { name: "Tripod" }] }),
    );
    expect(parsed.packages[0]).toMatchObject({ ownership_name: null, owner_address: "Dock 4", items: [{ name: "Tripod" }] });
  });

  it("refuses text that is not JSON", () => {
    expect(() => parsePackageFile("{ not json")).toThrow(InvalidPackageFile);
  });
});

describe("the import notice", () => {
  it.each([
    [{ imported: 1, skipped: 0, failed: 0 }, "Imported 1 package"],
    [{ imported: 0, skipped: 1, failed: 0 }, "Imported 0 packages, 1 skipped"],
    [{ imported: 2, skipped: 1, failed: 1 }, "Imported 2 packages, 1 skipped, 1 failed"],
  ])("says %j as %s", (outcome, text) => {
    expect(importOutcomeText(outcome)).toBe(text);
  });
});
