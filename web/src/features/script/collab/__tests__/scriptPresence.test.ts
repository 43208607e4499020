import { describe, expect, it } from "vitest";

import { PRESENCE_COLORS, presenceColor } from "../../model/presenceColor";
import { presencePeers, shouldBroadcastPageText } from "../scriptPresenceChannel";

// The colour rule written out with exact integers: h = h × 31 + c, kept as a signed 32-bit value.
function signedHashIndex(id: string): number {
  let hash = 0n;
  for (const char of id) hash = BigInt.asIntN(32, hash * 31n + BigInt(char.charCodeAt(0)));
  return Number((hash < 0n ? -hash : hash) % 8n);
}

describe("script presence", () => {
  it("counts every other user once by their latest record, never the own user's other tabs", () => {
    const state = {
      me: [{ userId: "me", displayName: "Me", color: "#000000", offset: 3 }],
      ana: [
        { userId: "ana", displayName: "Ana", color: "#111111", offset: 1 },
        { userId: "ana", displayName: "Ana B.", color: "#111111", offset: 40 },
      ],
      bo: [{}],
    };
    expect(presencePeers(state, "me")).toEqual({
      peerCount: 2,
      peers: [
        { userId: "ana", displayName: "Ana B.", color: "#111111", offset: 40 },
        { userId: "bo", displayName: "User", color: presenceColor("bo"), offset: 0 },
      ],
    });
  });

  it.each([
    ["", PRESENCE_COLORS[0]],
    ["a", PRESENCE_COLORS[97 % 8]],
    // 31 × 97 + 98 = 3105, and 3105 mod 8 = 1.
    ["ab", PRESENCE_COLORS[1]],
    // A long id wraps the hash to a signed 32-bit value along the way.
    ["0f8fad5b-d9cb-469f-a165-70867728950e", PRESENCE_COLORS[signedHashIndex("0f8fad5b-d9cb-469f-a165-70867728950e")]],
  ])("colours %j", (id, colour) => {
    expect(presenceColor(id)).toBe(colour);
    expect(PRESENCE_COLORS).toContain(presenceColor(id));
  });

  it.each<[string, number, boolean]>([
    ["INT. HOUSE - DAY\n", 1, true],
    ["She runs.", 2, true],
    ["She ru", 1, false],
    ["She runs.", 0, false],
  ])("hands %j to %i peers: %s", (text, peers, expected) => {
    expect(shouldBroadcastPageText(text, peers)).toBe(expected);
  });
});
