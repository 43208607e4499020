import { describe, expect, it } from "vitest";
import * as Y from "yjs";

import { bytesToBase64 } from "@/features/collaboration/crdt/base64";
import { applyGuestSnapshot } from "../guestDocState";

function stateOf(edit: (doc: Y.Doc) => void): { doc: Y.Doc; state: string } {
  const doc = new Y.Doc();
  edit(doc);
  return { doc, state: bytesToBase64(Y.encodeStateAsUpdate(doc)) };
}

describe("applyGuestSnapshot", () => {
  it("merges every stored update and keeps the guest's own unsent change", () => {
    const first = stateOf((doc) => doc.getMap("beats").set("a", "Opening"));
    const second = stateOf((doc) => doc.getMap("beats").set("b", "Midpoint"));
    const guest = new Y.Doc();
    guest.getMap("beats").set("c", "Guest's beat");

    const applied = applyGuestSnapshot(guest, {
      content: null,
      yjsState: second.state,
      yjsStates: [first.state, second.state],
      version: "7",
    });

    expect(applied).toBe(2);
    expect(guest.getMap("beats").toJSON()).toEqual({ a: "Opening", b: "Midpoint", c: "Guest's beat" });
  });

  it("takes the newest state alone without a list, and skips a state that does not decode", () => {
    const only = stateOf((doc) => doc.getMap("beats").set("a", "Opening"));
    const doc = new Y.Doc();
    expect(applyGuestSnapshot(doc, { content: null, yjsState: only.state, yjsStates: [], version: "1" })).toBe(1);
    expect(applyGuestSnapshot(doc, { content: null, yjsState: "AQID", version: "2" })).toBe(0);
    expect(applyGuestSnapshot(doc, { content: null, yjsState: null, version: "3" })).toBe(0);
    expect(doc.getMap("beats").toJSON()).toEqual({ a: "Opening" });
  });
});
