import { describe, expect, it } from "vitest";

import {
  addButtonText,
  addedText,
  changedCatalogItems,
  changedItemLine,
  departmentChips,
  packagePayloads,
  visiblePackageItems,
} from "../addFromPackage";
import type { EquipmentPackage, EquipmentPackageItem } from "../equipmentPackage";

const item = (id: string, fields: Partial<EquipmentPackageItem> = {}): EquipmentPackageItem => ({
  id,
  package_id: "p1",
  name: id,
  category: "camera",
  quantity: 1,
  catalog_item_id: null,
  created_at: "",
  ...fields,
});

describe("department chips", () => {
  it("lists the built-in departments in their order, then the others as they first appear", () => {
    const items = [
      item("a", { category: "drone-team" }),
      item("b", { category: " Grip " }),
      item("c", { category: "" }),
      item("d", { category: "camera" }),
      item("e", { category: "grip" }),
      item("f", { category: "aerial" }),
    ];
    expect(departmentChips(items).map((chip) => chip.label)).toEqual([
      "All (6)",
      "Camera (1)",
      "Grip (2)",
      "Other (1)",
      "Drone-team (1)",
      "Aerial (1)",
    ]);
  });
});

describe("the listed items", () => {
  const items = [
    item("Alexa Mini", { category: "camera" }),
    item("Sandbag", { category: "grip" }),
    item("alexa plate", { category: "grip" }),
  ];
  it.each([
    ["all", "", ["Alexa Mini", "Sandbag", "alexa plate"]],
    ["grip", "", ["Sandbag", "alexa plate"]],
    ["all", " ALEXA ", ["Alexa Mini", "alexa plate"]],
    ["camera", "sand", []],
  ])("chip %s with search %j", (chip, search, names) => {
    expect(visiblePackageItems(items, chip, search).map((entry) => entry.name)).toEqual(names);
  });
});

describe("what an add inserts", () => {
  const pack: EquipmentPackage = {
    id: "p1",
    user_id: "u1",
    name: "Kit",
    ownership_name: "North Rentals",
    owner_address: "",
    created_at: "",
    items: [
      item("Alexa", { quantity: 4, catalog_item_id: "cat-1", category: "Camera " }),
      item("Sandbag", { quantity: 6, category: "" }),
      item("Tripod"),
    ],
  };

  it("copies each picked item with its pick, medium priority, the package's owner and the link", () => {
    expect(packagePayloads(pack, { Alexa: 2, Sandbag: 1, Tripod: 0 }).map((payload) => payload.input)).toEqual([
      { name: "Alexa", category: "camera", quantity: 2, urgency: "medium", ownership: "North Rentals", catalog_item_id: "cat-1" },
      { name: "Sandbag", category: "other", quantity: 1, urgency: "medium", ownership: "North Rentals" },
    ]);
  });

  it.each([
    [1, "Add 1 item", "Added 1 item"],
    [2, "Add 2 items", "Added 2 items"],
  ])("says %i as %s and %s", (count, button, toast) => {
    expect([addButtonText(count), addedText(count)]).toEqual([button, toast]);
  });
});

describe("catalogue changes since the package was reviewed", () => {
  const entry = (id: string, canonical_name: string, updated_at: string) => ({ id, canonical_name, updated_at });
  it.each([
    [
      "a renamed entry",
      item("ARRI Alexa Mini", { catalog_item_id: "c1" }),
      entry("c1", "ARRI ALEXA Mini LF", "2026-01-01T00:00:00Z"),
      "ARRI Alexa Mini (now: ARRI ALEXA Mini LF)",
    ],
    [
      "a name differing in case only",
      item("arri alexa", { catalog_item_id: "c1" }),
      entry("c1", "ARRI Alexa", "2026-01-01T00:00:00Z"),
      null,
    ],
    [
      "an entry updated after the review",
      item("Tripod", { catalog_item_id: "c1", catalog_ack_at: "2026-01-01T00:00:00Z" }),
      entry("c1", "Tripod", "2026-02-01T00:00:00Z"),
      "Tripod",
    ],
    [
      "an entry updated before the review",
      item("Tripod", { catalog_item_id: "c1", catalog_ack_at: "2026-03-01T00:00:00Z" }),
      entry("c1", "Tripod", "2026-02-01T00:00:00Z"),
      null,
    ],
    ["an item never reviewed", item("Tripod", { catalog_item_id: "c1" }), entry("c1", "Tripod", "2026-02-01T00:00:00Z"), null],
    ["a missing entry", item("Tripod", { catalog_item_id: "gone" }), entry("c1", "Other", "2026-02-01T00:00:00Z"), null],
  ])("flags %s", (_case, linked, stamp, line) => {
    const flagged = changedCatalogItems([linked], [stamp]);
    expect(flagged.map(changedItemLine)[0] ?? null).toBe(line);
  });
});
