// The boom's sprites at their real sizes: the head, the pole drawn at its length, and the base.
import BOOM_ARM_MARKUP from "../../art/boom-arm.svg?raw";
import type { SizedAsset } from "../../model/spriteAssets";
import { artworkAsset } from "../../model/spriteScales";
import { BOOM_HEADS, boomRig, type BoomProps, type BoomRig } from "./boomRig";
import { poleStops, readPoleTubes, telescopedPole } from "./boomPole";

const POLE = artworkAsset("boom-arm");
export const BOOM_STOPS = poleStops(readPoleTubes(BOOM_ARM_MARKUP), POLE.artWidthCm, POLE.cmPerUnit);

const svgUrl = (markup: string) => `data:image/svg+xml;charset=utf-8,${encodeURIComponent(markup)}`;

// The pole at a length: everything left of the cut is gone, so every x moves left by it.
export function poleAt(lengthCm: number): SizedAsset {
  const pole = telescopedPole(BOOM_ARM_MARKUP, lengthCm, BOOM_STOPS, POLE.cmPerUnit, {
    width: POLE.viewBoxWidth,
    height: POLE.viewBoxHeight,
  });
  if (pole.cutUnits === 0) return POLE;
  const cut = pole.cutUnits * POLE.cmPerUnit;
  const anchors = Object.fromEntries(Object.entries(POLE.anchors).map(([name, p]) => [name, { x: Math.max(0, p.x - cut), y: p.y }]));
  const extent = { ...POLE.extent, left: Math.max(0, POLE.extent.left - cut), right: POLE.extent.right - cut };
  return {
    ...POLE,
    src: svgUrl(pole.markup),
    viewBoxWidth: pole.viewBoxWidth,
    widthCm: pole.viewBoxWidth * POLE.cmPerUnit,
    extent,
    artWidthCm: extent.right - extent.left,
    anchors,
  };
}

export const rigOf = (props: BoomProps): BoomRig =>
  boomRig(props, artworkAsset(props.head), poleAt(props.lengthCm), artworkAsset("c-stand-base"), BOOM_HEADS[props.head]);
