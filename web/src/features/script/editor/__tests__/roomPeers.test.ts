import { describe, expect, it } from "vitest";

import { roomPeers } from "../roomPeers";

function awareness(states: [number, Record<string, unknown>][]) {
  return { clientID: 1, getStates: () => new Map(states) };
}

describe("room peers", () => {
  it("counts every other client, names other users once and counts the unidentified", () => {
    const peers = roomPeers(
      awareness([
        [1, { user: { id: "me", name: "Me" } }],
        [2, { user: { id: "me", name: "Me" } }],
        [3, { user: { id: "u2", name: "Ana" } }],
        [4, { user: { id: "u2", name: "Ana" } }],
        [5, { user: { id: "u3" } }],
        [6, {}],
      ]),
      "me",
    );
    expect(peers).toEqual({ others: 5, otherUsers: ["Ana", "A collaborator"], unidentified: 1 });
  });

  it("assumes company when there is no awareness", () => {
    expect(roomPeers(null, "me")).toEqual({ others: 1, otherUsers: [], unidentified: 1 });
  });
});
