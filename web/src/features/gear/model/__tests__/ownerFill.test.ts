import { describe, expect, it } from "vitest";

import { ownerChanges } from "../ownerFill";

const owners = [
  { name: "North Rentals", address: "1 Dock St" },
  { name: "No Address Co", address: null },
];

describe("setting an owner in place", () => {
  it.each([
    [null, "north rentals", { ownership: "north rentals", owner_address: "1 Dock St" }],
    ["9 Hill Rd", "North Rentals", { ownership: "North Rentals" }],
    [null, "No Address Co", { ownership: "No Address Co" }],
    [null, "Someone Else", { ownership: "Someone Else" }],
    ["9 Hill Rd", "  ", { ownership: null }],
  ])("item address %j, owner %j", (address, text, changes) => {
    expect(ownerChanges({ owner_address: address }, text, owners)).toEqual(changes);
  });
});
