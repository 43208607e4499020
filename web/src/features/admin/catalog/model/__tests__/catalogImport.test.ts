import { describe, expect, it } from "vitest";

import { filledFieldCount, NAME_REQUIRED, readCatalogImport } from "../catalogImport";

describe("readCatalogImport", () => {
  it("reads JSON with comments and a trailing comma and keeps links in strings", () => {
    const text = `[
      // the first light
      { "name": "Skypanel", "notes": "see https://arri.com/a//b /* not a comment */", },
      /* a block comment */
      { "canonical_name": "Orbiter" },
    ]`;
    expect(readCatalogImport("gear.JSON", text)).toEqual({
      items: [{ name: "Skypanel", notes: "see https://arri.com/a//b /* not a comment */" }, { canonical_name: "Orbiter" }],
    });
  });

  it.each([
    ["one.json", '{"name": "Solo"}', { items: [{ name: "Solo" }] }],
    ["empty.json", "[]", { problem: "File parsed but contained no items" }],
    ["header.csv", "name,category\n", { problem: "File parsed but contained no items" }],
    ["gear.txt", "name", { problem: "Unsupported file format, please use .json or .csv" }],
    ["nameless.json", '[{"brand": "ARRI"}]', { problem: NAME_REQUIRED }],
    ["numbers.json", "[1, 2]", { problem: NAME_REQUIRED }],
  ])("%s", (name, text, reading) => {
    expect(readCatalogImport(name, text)).toEqual(reading);
  });

  it("reads CSV records and refuses broken JSON with the reason", () => {
    expect(readCatalogImport("gear.csv", "name,weight_kg\nC-stand,9.5\n")).toEqual({ items: [{ name: "C-stand", weight_kg: "9.5" }] });
    expect(readCatalogImport("bad.json", "[{")).toMatchObject({ problem: expect.stringMatching(/^Failed to parse file: /) });
  });

  it("counts the fields that hold a value", () => {
    expect(filledFieldCount({ name: "A", brand: "", notes: null, weight_kg: 0 })).toBe(2);
  });
});
