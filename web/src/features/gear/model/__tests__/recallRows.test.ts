import { describe, expect, it } from "vitest";

import {
  lastUsedText,
  pairingMap,
  projectRecallRows,
  recallSections,
  savedAddressRows,
  savedOwnerRows,
  type RecallItem,
} from "../recallRows";

const item = (ownership: string | null, owner_address: string | null, created_at: string): RecallItem => ({
  ownership,
  owner_address,
  created_at,
});

const items = [
  item("North Rentals", null, "2026-01-01"),
  item("north rentals", "1 Dock St", "2026-01-02"),
  item("NORTH RENTALS", "", "2026-01-03"),
  item("Sun Lights", "9 Hill Rd", "2026-01-04"),
  item(" ", "9 Hill Rd", "2026-01-05"),
];

describe("project recall rows", () => {
  it("keeps one owner row per value ignoring case, spelt as the newest item, with its first address", () => {
    expect(projectRecallRows(items, "owner", new Set())).toEqual([
      {
        key: "project-owner-sun lights",
        id: null,
        deletable: false,
        dismissible: true,
        projectItemCount: 1,
        value: "Sun Lights",
        secondary: "9 Hill Rd",
      },
      {
        key: "project-owner-north rentals",
        id: null,
        deletable: false,
        dismissible: true,
        projectItemCount: 3,
        value: "NORTH RENTALS",
        secondary: "1 Dock St",
      },
    ]);
  });

  it.each([
    ["owner", new Set(["north rentals"]), ["Sun Lights"]],
    ["address", new Set<string>(), ["9 Hill Rd", "1 Dock St"]],
    ["address", new Set(["9 hill rd"]), ["1 Dock St"]],
  ] as const)("%s rows leave out hidden values %j", (kind, hidden, values) => {
    expect(projectRecallRows(items, kind, hidden).map((row) => row.value)).toEqual(values);
  });

  it("counts the address's items and names its first owner", () => {
    const [hill] = projectRecallRows(items, "address", new Set());
    expect([hill?.projectItemCount, hill?.secondary]).toEqual([2, "Sun Lights"]);
  });
});

describe("saved rows", () => {
  const elsewhere = [item("Grip Co", "5 Elsewhere Ave", "2025-06-01"), item("Grip Co", "6 Older Ave", "2025-01-01")];

  it("fills a saved owner's address from its newest pairing elsewhere", () => {
    const map = pairingMap(items, elsewhere, "owner");
    const rows = savedOwnerRows(
      [
        { id: "o1", name: "grip co", last_used_at: "2026-01-01" },
        { id: "o2", name: "Nobody", last_used_at: "2026-01-01" },
      ],
      map,
    );
    expect(rows.map((row) => [row.key, row.secondary])).toEqual([
      ["saved-owner-o1", "5 Elsewhere Ave"],
      ["saved-owner-o2", null],
    ]);
  });

  it("names an address's owner, else when it was last used", () => {
    const map = pairingMap(items, elsewhere, "address");
    const rows = savedAddressRows(
      [
        { id: "a1", address: "9 hill rd", last_used_at: "2026-03-05T00:00:00Z" },
        { id: "a2", address: "Unpaired", last_used_at: "2026-03-05T00:00:00Z" },
      ],
      map,
    );
    expect(rows.map((row) => row.secondary)).toEqual(["Sun Lights", "Last used March 2026"]);
    expect(lastUsedText(null)).toBeNull();
  });
});

describe("recall sections", () => {
  const project = projectRecallRows(items, "address", new Set());
  const saved = savedAddressRows(
    ["1 Dock St", "A St", "B St", "C St", "D St"].map((address, index) => ({ id: `a${index}`, address, last_used_at: "2026-01-01" })),
    new Map(),
  );

  it.each([
    ["", false, ["9 Hill Rd", "1 Dock St"], ["A St", "B St", "C St"], 1],
    ["", true, ["9 Hill Rd", "1 Dock St"], ["A St", "B St", "C St", "D St"], 0],
    ["st", false, ["1 Dock St"], ["A St", "B St", "C St"], 1],
    ["b s", false, [], ["B St"], 0],
  ])("query %j (expanded %s)", (query, expanded, projectValues, savedValues, hidden) => {
    const sections = recallSections(project, saved, query, expanded);
    expect(sections.project.map((row) => row.value)).toEqual(projectValues);
    expect(sections.saved.map((row) => row.value)).toEqual(savedValues);
    expect(sections.hiddenSaved).toBe(hidden);
  });

  it("gives a project row the id of the same value saved on the account", () => {
    expect(recallSections(project, saved, "dock", false).project[0]?.id).toBe("a0");
  });
});
