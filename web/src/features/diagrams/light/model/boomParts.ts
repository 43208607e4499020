// The boom's sprites at their real sizes: the head, the pole drawn at its length, and the base.
import BOOM_ARM_MARKUP from "../../art/boom-arm.svg?raw";
import type { SizedAsset } from "../../model/spriteAssets";
import { attachmentFits, canMount, placeByAnchor, supportFits } from "../../model/spriteMounts";
import { artworkAsset } from "../../model/spriteScales";
import { BOOM_HEADS, BOOM_SUPPORTS, boomRig, type BoomHead, type BoomProps, type BoomRig, type BoomSupport } from "./boomRig";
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

// The heads and bases the pole lists as fitting and can have mounted on it.
export const OFFERED_BOOM_HEADS = (Object.keys(BOOM_HEADS) as BoomHead[]).filter(
  (head) => attachmentFits("boom-arm", head) && canMount(POLE, placeByAnchor(artworkAsset(head), "yoke")),
);
export const OFFERED_BOOM_SUPPORTS = (Object.keys(BOOM_SUPPORTS) as BoomSupport[]).filter(
  (support) =>
    support === "none" || (supportFits("boom-arm", support) && canMount(artworkAsset("c-stand-base"), placeByAnchor(POLE, "knuckle"))),
);
