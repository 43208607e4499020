import { render } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { IDENTITY } from "../../model/affine";
import type { BounceLight } from "../../model/bounceLights";
import type { LitFace } from "../../model/litFaces";
import type { SceneryOutline } from "../../model/sceneryOutline";
import { BounceGroups } from "../BounceGroups";
import { LitFaceLines } from "../LitFaceLines";
import { SceneryRims } from "../SceneryRims";

const axis = { radial: false, axisStart: { x: 0, y: 0 }, axisEnd: { x: 0, y: -400 }, throwCm: 400 };
const face = (id: string, surfaceId: string, rim: boolean): LitFace => ({
  id,
  surfaceId,
  rim,
  bounce: rim ? 0.18 : 0,
  a: { x: -50, y: -200 },
  b: { x: 50, y: -200 },
  normal: { x: 0, y: 1 },
  transmission: 0.5,
});
const inSvg = (node: React.ReactNode) => render(<svg>{node}</svg>).container;

describe("LitFaceLines", () => {
  it("traces wall faces, not glass nor scenery drawn with rims", () => {
    const faces = [
      face("shape:wall:0", "shape:wall", true),
      face("shape:wall:1", "shape:wall", false),
      face("shape:sofa:2", "shape:sofa", true),
    ];
    const svg = inSvg(
      <LitFaceLines beams={[{ ...axis, id: "light", intensity: 0.8, faces }]} outlined={new Set(["shape:sofa"])} zoom={2} />,
    );
    const lines = [...svg.querySelectorAll("line[data-lit-face]")];
    expect(lines.map((l) => l.getAttribute("data-lit-face"))).toEqual(["shape:wall:0"]);
    // Halfway along the beam the falloff is at 0.39.
    expect(Number(lines[0]!.getAttribute("opacity"))).toBeCloseTo(0.75 * 0.8 * 0.5 * 0.39, 9);
    expect(lines[0]!.getAttribute("stroke-width")).toBe("0.875");
  });
});

describe("BounceGroups", () => {
  it("fills each band of a bounce with its own falloff gradient", () => {
    const bounce: BounceLight = {
      face: face("shape:wall:0", "shape:wall", true),
      origin: { x: 0, y: -199.99 },
      radius: 100,
      bands: [
        {
          panes: 1,
          softTransmission: 1,
          patterns: [],
          points: [
            { x: 0, y: 0 },
            { x: 10, y: 0 },
            { x: 0, y: 10 },
          ],
        },
      ],
    };
    const svg = inSvg(<BounceGroups beams={[{ ...axis, id: "shape:light", intensity: 1, bounces: [bounce] }]} />);
    const group = svg.querySelector('[data-bounce-source="shape:wall:0"]')!;
    const gradient = group.querySelector("radialGradient")!;
    expect(gradient.id).toBe("dg-bounce-shape_3a_light-0");
    expect([...gradient.querySelectorAll("stop")].map((s) => Number(s.getAttribute("offset")))).toEqual([
      0, 0.25, 0.375, 0.5625, 0.84375, 1,
    ]);
    expect(Number(gradient.querySelector("stop")!.getAttribute("stop-opacity"))).toBeCloseTo(0.18 * 0.5 * 0.39, 9);
    const band = group.querySelector("polygon")!;
    expect([band.getAttribute("fill"), band.getAttribute("opacity")]).toEqual(["url(#dg-bounce-shape_3a_light-0)", "0.55"]);
  });
});

describe("SceneryRims", () => {
  const outline: SceneryOutline = {
    id: "shape:sofa",
    pieces: [{ path: "M0,0H10V10H0Z", transform: IDENTITY, samples: [] }],
    area: 100,
    perimeter: 40,
    strokeScale: 2,
    transform: { ...IDENTITY, e: 5 },
  };

  it("strokes only each trim's stretch of its piece, clipped by the art", () => {
    const trims = new Map([["shape:sofa", [{ piece: 0, start: 0.25, end: 0.5, hex: "#ff0000", opacity: 0.5 }]]]);
    const svg = inSvg(<SceneryRims outlines={[outline]} trims={trims} zoom={4} />);
    const group = svg.querySelector('[data-scenery-rims] [data-scenery-highlight="shape:sofa"]')!;
    expect(group.getAttribute("transform")).toBe("matrix(1 0 0 1 5 0)");
    expect(group.querySelector("clipPath")!.id).toBe("dg-rim-art-shape_3a_sofa");
    const stroke = group.querySelector('path[data-lit-face="shape:sofa"]')!;
    expect(stroke.getAttribute("data-outline-piece")).toBe("0");
    expect(stroke.getAttribute("stroke-dasharray")).toBe("0.25 1.25");
    expect(stroke.getAttribute("stroke-dashoffset")).toBe("-0.25");
    // min(1.75, 0.1 × 100 / 40 × 4) / (4 × 2)
    expect(stroke.getAttribute("stroke-width")).toBe(String(1 / 8));
  });

  it("draws nothing for outlines no light reaches", () => {
    const svg = inSvg(<SceneryRims outlines={[outline]} trims={new Map()} zoom={1} />);
    expect(svg.querySelector("[data-scenery-highlight]")).toBeNull();
  });
});
