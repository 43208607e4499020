import { describe, expect, it } from "vitest";
import { DEFAULT_BEAM, hsicBeam } from "../beamColour";
import { beamTrack, formatBeamValue } from "../beamTracks";
import { cctToXy, xyToHex } from "../locus";
import { parseHex } from "../srgb";

describe("beamTrack", () => {
  it("samples the temperature track from 1000 K to 12000 K", () => {
    const track = beamTrack(DEFAULT_BEAM, "cct");
    expect(track).toHaveLength(481);
    expect([track[0], track[480]]).toEqual(["#FF2F00", "#C0D1FF"]);
    expect(track[100]).toBe(xyToHex(cctToXy(3291.6666666666665)));
  });

  it("samples an HSIC temperature track at the state's hue and saturation", () => {
    const state = hsicBeam({ hue: 120, saturation: 1 }).state;
    expect(new Set(beamTrack(state, "cct"))).toEqual(new Set(["#00FF00"]));
  });

  it.each([
    ["hue", 481, "#FF0000", "#FF0004"],
    ["saturation", 321, "#FFEFE4", "#FF0000"],
  ] as const)("samples the %s track %i times", (field, count, first, last) => {
    const state = hsicBeam({ cct: 5600, hue: 0, saturation: 1 }).state;
    const track = beamTrack(state, field);
    expect(track).toHaveLength(count);
    expect([track[0], track[count - 1]]).toEqual([first, last]);
  });

  it("shows the tint on the display's white, magenta to green", () => {
    const track = beamTrack(DEFAULT_BEAM, "duv");
    expect(track).toHaveLength(5);
    expect(track[2]).toBe("#FFFFFF");
    const [first, last] = [parseHex(track[0] ?? ""), parseHex(track[4] ?? "")];
    expect(first[1]).toBeLessThan(first[0]);
    expect(last[1]).toBeGreaterThan(last[0]);
  });
});

it.each([
  ["cct", 3199.6, "3200 K"],
  ["hue", 359.4, "359 deg"],
  ["saturation", 0.456, "46%"],
  ["duv", 0.005, "+0.0050"],
  ["duv", -0.0123, "-0.0123"],
  ["duv", 0, "+0.0000"],
] as const)("writes the %s value %f as %s", (field, value, text) => {
  expect(formatBeamValue(field, value)).toBe(text);
});
