import { describe, expect, it } from "vitest";

import {
  bindingOrderDown,
  bindingOrderUp,
  cameraAddKind,
  cameraAddSupport,
  openingDoorDown,
  openingDoorUp,
  openingRunDown,
  openingRunUp,
} from "../recordMigrations";

describe("record migrations", () => {
  it.each([
    ["a camera with a stand gets a tripod", { throwCm: 900, fovDeg: 40, hasStand: true }, "tripod"],
    ["a camera without one gets none", { throwCm: 900, fovDeg: 40, hasStand: false }, "none"],
  ])("%s", (_, old, support) => {
    expect(cameraAddSupport(cameraAddKind(old))).toEqual({ throwCm: 900, fovDeg: 40, kind: "cinema", support });
  });

  it.each([
    ["an opening's run", openingRunUp, openingRunDown, { lengthCm: 90, depthCm: 15 }, { piecesCm: [90], turnsRad: [] }],
    ["a door", openingDoorUp, openingDoorDown, { lengthCm: 90, depthCm: 15 }, { door: null }],
    ["a wall binding's order", bindingOrderUp, bindingOrderDown, { startCm: 40 }, { order: 0 }],
  ])("%s goes up and back down", (_, up, down, old, added) => {
    expect(up(old)).toEqual({ ...old, ...added });
    expect(down(up(old))).toEqual(old);
  });
});
