import { describe, expect, it } from "vitest";

import { LIGHT_ATTACHMENTS, type AttachmentKey, type DiffuserSize, type FixtureKey } from "../lightFixtures";
import { cstandLayout, emitterPlane, lightParts, minimumThrow, offeredAttachments, offeredSupports, shadowSource } from "../lightParts";

describe("the beam mouth and shadow source", () => {
  it.each<[FixtureKey, AttachmentKey, DiffuserSize, number, number, number, number]>([
    ["led", "none", "small", 0, 12, 5.21, 50],
    ["tungsten", "narrow", "small", -17.09, 9.45, 9.45, 50],
    ["led", "spotlight", "small", -43.5, 12.19, 7.99, 50],
    ["tungsten", "reflector", "small", -4.31, 12.43, 12.43, 50],
    ["led", "barndoors", "small", -14.04, 17.21, 5.21, 50],
    ["led", "dome", "medium", -21.8, 32.5, 32.5, 50],
    ["led", "lantern", "large", -57.58, 45, 45, 58.58],
    ["tungsten", "none", "small", 0, 16.4, 5.21, 50],
    ["tungsten", "par", "small", -7.09, 15.64, 5.21, 50],
    ["panel", "none", "small", 6.07, 30, 25.81, 50],
    ["pavo-4ft", "none", "small", 12.11, 60.96, 55.34, 50],
    ["practical", "none", "small", -6.92, 4, 4, 50],
    ["desk-lamp", "none", "small", -26.49, 16, 6.27, 50],
    ["flashlight", "none", "small", -9.25, 2.75, 2.4, 50],
  ])("%s with %s (%s): plane %s, mouth %s, source %s, minimum throw %s", (fixture, attachment, size, plane, half, source, least) => {
    const mouth = emitterPlane(fixture, attachment, size);
    expect(mouth.planeCm).toBeCloseTo(plane, 2);
    expect(mouth.halfWidthCm).toBeCloseTo(half, 2);
    expect(shadowSource(fixture, attachment, size).halfWidthCm).toBeCloseTo(source, 2);
    expect(minimumThrow(fixture, attachment, size)).toBeCloseTo(least, 2);
  });
});

describe("what each fixture is offered", () => {
  it.each<[FixtureKey, AttachmentKey[], string[]]>([
    ["led", ["none", "narrow", "spotlight", "reflector", "barndoors", "dome", "lantern"], ["none", "lightstand", "cstand"]],
    ["tungsten", ["none", "narrow", "reflector", "barndoors", "par"], ["none", "lightstand", "cstand"]],
    ["panel", ["none"], ["none", "lightstand", "cstand"]],
    ["pavo", ["none"], ["none", "lightstand", "cstand"]],
    ["table-lamp", ["none"], ["none"]],
    ["flashlight", ["none"], ["none"]],
  ])("%s", (fixture, attachments, supports) => {
    expect(offeredAttachments(fixture)).toEqual(attachments);
    expect(offeredSupports(fixture)).toEqual(supports);
  });

  it("keeps the attachment table in picker order", () => {
    expect(LIGHT_ATTACHMENTS.map((a) => a.label)).toEqual([
      "none",
      "narrow",
      "Spotlight",
      "Reflector",
      "Barndoors",
      "PAR",
      "Dome",
      "Lantern",
    ]);
  });
});

describe("the assembly", () => {
  it("draws the support under the fixture under the attachment", () => {
    const { parts } = lightParts({
      fixture: "led",
      attachment: "barndoors",
      diffuserSize: "small",
      support: { kind: "lightstand", turnDeg: 30 },
    });
    expect(parts.map((p) => p.alt)).toEqual(["Light stand", "LED fixture", "barndoors attachment"]);
    expect(parts[0]!.turn?.deg).toBe(30);
  });

  it("leaves the stand off a fixture that takes none", () => {
    const { parts } = lightParts({
      fixture: "practical",
      attachment: "none",
      diffuserSize: "small",
      support: { kind: "tripod", turnDeg: 0 },
    });
    expect(parts.map((p) => p.alt)).toEqual(["Bare bulb fixture"]);
  });

  it("slides the C stand's knuckle 146.55 cm from the tip along the swung arm", () => {
    const rest = cstandLayout({ kind: "cstand", turnDeg: 0, cstand: { armDeg: 0, extensionCm: 0 } });
    expect(rest.knuckle.x - rest.tip.x).toBeCloseTo(146.55, 2);
    const swung = cstandLayout({ kind: "cstand", turnDeg: 0, cstand: { armDeg: 90, extensionCm: 20 } });
    expect(swung.knuckle.x - swung.tip.x).toBeCloseTo(0, 6);
    expect(swung.knuckle.y - swung.tip.y).toBeCloseTo(166.55, 2);
    const { parts } = lightParts({
      fixture: "led",
      attachment: "none",
      diffuserSize: "small",
      support: { kind: "cstand", turnDeg: 10, cstand: { armDeg: 90, extensionCm: 20 } },
    });
    expect(parts.map((p) => [p.alt, p.turn?.deg])).toEqual([
      ["C stand base", 10],
      ["C stand arm", 90],
      ["LED fixture", undefined],
    ]);
  });
});
