import { describe, expect, it } from "vitest";

import { rotateAbout } from "../../../model/spriteBounds";
import { coneHandle, dragSupportTurn, supportHandle } from "../lightHandles";
import { supportParts } from "../lightParts";
import type { LightSupport } from "../lightProps";

describe("light handles", () => {
  it("put the cone handle at the beam's far right", () => {
    const at = coneHandle({ throwCm: 400, beamAngleDeg: 90 });
    expect(at.x).toBeCloseTo(400, 10);
    expect(at.y).toBe(-400);
  });

  it.each<[LightSupport, number, boolean, number]>([
    [{ kind: "lightstand", turnDeg: 0 }, 90, false, 90],
    [{ kind: "tripod", turnDeg: 30 }, 250, false, 250],
    [{ kind: "lightstand", turnDeg: 0 }, 97, true, 90],
    [{ kind: "cstand", turnDeg: 10, cstand: { armDeg: 45, extensionCm: 0 } }, 200, false, 200],
  ])("the support handle turns %j to %s° (snapping %s) as %s°", (support, toDeg, snap, turnDeg) => {
    const { mountPoint } = supportParts(support);
    const unturned = supportHandle({ ...support, turnDeg: 0 })!;
    const pointer = rotateAbout(unturned, { deg: toDeg, about: mountPoint! });
    expect(dragSupportTurn(support, pointer, snap)).toBeCloseTo(turnDeg, 6);
  });

  it("the support handle follows the stand as it turns", () => {
    const support: LightSupport = { kind: "lightstand", turnDeg: 0 };
    const { mountPoint } = supportParts(support);
    const turned = supportHandle({ ...support, turnDeg: 120 })!;
    expect(turned).toEqual(rotateAbout(supportHandle(support)!, { deg: 120, about: mountPoint! }));
  });
});
