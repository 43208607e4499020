import { describe, expect, it } from "vitest";

import { LIGHT_DEFAULTS, type LightProps } from "../lightProps";
import { changeFixtureKind, keepSourceColour, normaliseLight, repairSupport } from "../normaliseLight";

const light = (props: Partial<LightProps>): LightProps => ({ ...LIGHT_DEFAULTS, ...props });

describe("light normalisation", () => {
  it("returns consistent props as the very same object", () => {
    const props = light({});
    expect(normaliseLight(props)).toBe(props);
  });

  it.each<[string, Partial<LightProps>, Partial<LightProps>]>([
    ["a spotlight asked for 30°", { attachment: "spotlight", beamAngleDeg: 30 }, { beamAngleDeg: 36 }],
    ["barndoors asked for 10°", { attachment: "barndoors", beamAngleDeg: 10 }, { beamAngleDeg: 15 }],
    ["a tungsten with barndoors asked for 60°", { fixture: "tungsten", attachment: "barndoors", beamAngleDeg: 60 }, { beamAngleDeg: 53 }],
    [
      "a large lantern thrown 50 cm",
      { attachment: "lantern", diffuserSize: "large", throwCm: 50, beamAngleDeg: 115 },
      { throwCm: expect.closeTo(58.58, 2) },
    ],
    [
      "a tungsten with a spotlight",
      { fixture: "tungsten", attachment: "spotlight", gobo: "foliage" },
      { attachment: "none", beamAngleDeg: 53 },
    ],
    ["an LED on a tripod", { support: { kind: "tripod", turnDeg: 20 } }, { support: { kind: "tripod", turnDeg: 20 } }],
    ["a panel on a tripod", { fixture: "panel", support: { kind: "tripod", turnDeg: 20 } }, { support: { kind: "none", turnDeg: 0 } }],
    [
      "a bare bulb with gels at zero intensity",
      { fixture: "practical", gels: ["CC:103"], beamIntensity: 0 },
      { gels: [], beamIntensity: 0.01 },
    ],
    [
      "a reflector keeping an old narrow gobo",
      { attachment: "reflector", legacyNarrowGobo: "blinds", beamAngleDeg: 55 },
      { legacyNarrowGobo: "none" },
    ],
  ])("repairs %s", (_what, props, repaired) => {
    expect(normaliseLight(light(props))).toMatchObject(repaired);
  });

  it("fixes a tungsten's colour at 3200 K", () => {
    const result = normaliseLight(
      light({ fixture: "tungsten", beamMode: "rgb", beamSourceHex: "#00FF00", beamHex: "#00FF00", beamSat: 0.5, beamAngleDeg: 30 }),
    );
    expect(result).toMatchObject({
      beamMode: "cct",
      beamCct: 3200,
      beamSat: 0,
      beamSourceHex: "#FFBE7A",
      beamHex: "#FFBE7A",
    });
  });

  it.each<[string, LightProps["support"], LightProps["support"]]>([
    ["a turned none", { kind: "none", turnDeg: 40 }, { kind: "none", turnDeg: 0 }],
    ["a C stand without its arm", { kind: "cstand", turnDeg: 40 }, { kind: "cstand", turnDeg: 40, cstand: { armDeg: 40, extensionCm: 0 } }],
    [
      "a light stand with an arm",
      { kind: "lightstand", turnDeg: 40, cstand: { armDeg: 1, extensionCm: 2 } },
      { kind: "lightstand", turnDeg: 40 },
    ],
  ])("keeps the support well-formed: %s", (_what, support, repaired) => {
    expect(repairSupport(support)).toEqual(repaired);
  });

  it("makes an ungelled light's new colour its source colour", () => {
    const before = light({});
    expect(keepSourceColour(light({ beamHex: "#123456" }), before).beamSourceHex).toBe("#123456");
    expect(keepSourceColour(light({ beamHex: "#123456", gels: ["CC:103"] }), before).beamSourceHex).toBe(before.beamSourceHex);
    expect(keepSourceColour(light({ beamSourceHex: "#111111", beamHex: "#222222" }), null).beamSourceHex).toBe("#222222");
  });
});

describe("changing the fixture kind", () => {
  it("drops the spotlight with its gobo and the free colour on the way to a tungsten, keeping the gels", () => {
    const led = light({
      attachment: "spotlight",
      gobo: "foliage",
      gels: ["CC:103", "CC:113"],
      beamMode: "rgb",
      beamSourceHex: "#00FF00",
      beamHex: "#00FF00",
      beamAngleDeg: 36,
    });
    const { props, dropped } = changeFixtureKind(led, "tungsten");
    expect(props).toEqual({ fixture: "tungsten", throwCm: 450 });
    expect(dropped).toEqual(["Spotlight attachment with the Foliage gobo", "colour, fixed at 3200 K"]);
    expect(normaliseLight({ ...led, ...props }).gels).toEqual(["CC:103", "CC:113"]);
  });

  it("lists the stand, the gel, the colour and the intensity on the way to a bare bulb", () => {
    const led = light({ beamIntensity: 0, support: { kind: "lightstand", turnDeg: 0 }, gels: ["CC:103"] });
    const { props, dropped } = changeFixtureKind(led, "practical");
    expect(props.throwCm).toBe(60);
    expect(dropped).toEqual(["Light stand", "1 gel", "colour, fixed at 3200 K", "intensity, raised to 1%"]);
    expect(changeFixtureKind({ ...led, throwCm: 500 }, "practical").props.throwCm).toBe(500);
  });

  it("does nothing for the current kind", () => {
    expect(changeFixtureKind(light({ throwCm: 321 }), "led")).toEqual({ props: { fixture: "led", throwCm: 321 }, dropped: [] });
  });
});
