import { describe, expect, it } from "vitest";

import { placeUnder } from "../useFloatingPlacement";

const rect = (top: number, height: number, width: number) => ({ top, bottom: top + height, left: 10, width, height }) as DOMRect;

describe("floating placement", () => {
  it.each([
    ["below with room, at least 160 wide", rect(100, 28, 120), 800, { top: 132, left: 10, width: 160 }],
    ["above when the room below is short", rect(700, 28, 200), 800, { bottom: 104, left: 10, width: 200 }],
    ["below when above is no roomier", rect(60, 28, 200), 200, { top: 92, left: 10, width: 200 }],
  ])("%s", (_name, anchor, viewport, expected) => expect(placeUnder(anchor, viewport)).toEqual(expected));
});
