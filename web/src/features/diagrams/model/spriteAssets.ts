// Artworks made into sized assets: the registry's numbers (artwork units) scaled to centimetres
// by the dimension register, by one of three scale kinds.
import { SPRITE_REGISTRY, type SPRITE_ANCHOR_NAMES, type SPRITE_PAINT_TOKENS } from "../art/spriteRegistry";
import { lookupDimension, type DimensionId } from "./dimensions";
import type { Point } from "./vec";

export type AnchorName = (typeof SPRITE_ANCHOR_NAMES)[number];
export type PaintToken = (typeof SPRITE_PAINT_TOKENS)[number];
export type SpriteName = keyof typeof SPRITE_REGISTRY;

export interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

export interface SpriteRecord {
  file: string;
  viewBox: { width: number; height: number };
  extent: Box;
  anchors: Partial<Record<AnchorName, Point>>;
  anchorIds: Partial<Record<AnchorName, string>>;
  fills: Partial<Record<PaintToken, Box & { count: number }>>;
}

export interface SizedAsset {
  name: SpriteName;
  src: string;
  viewBoxWidth: number;
  viewBoxHeight: number;
  cmPerUnit: number;
  widthCm: number;
  heightCm: number;
  extent: Box;
  artWidthCm: number;
  artHeightCm: number;
  anchors: Partial<Record<AnchorName, Point>>;
  anchorIds: Partial<Record<AnchorName, string>>;
  dimensionId: DimensionId;
  emitterWidthCm: number | null;
}

export type SpriteScale = { kind: "art-extent"; dimensionId: DimensionId } | { kind: "light-assembly" } | { kind: "stand-assembly" };

export const artExtent = (dimensionId: DimensionId): SpriteScale => ({ kind: "art-extent", dimensionId });
export const LIGHT_ASSEMBLY: SpriteScale = { kind: "light-assembly" };
export const STAND_ASSEMBLY: SpriteScale = { kind: "stand-assembly" };

export function spriteRecord(name: string): SpriteRecord {
  const record = (SPRITE_REGISTRY as Record<string, SpriteRecord>)[name];
  if (!record) throw new Error(`no diagram artwork named ${name}; add ${name}.svg and regenerate the sprite registry`);
  return record;
}

const boxWidth = (box: Box) => box.right - box.left;

// Heads and their attachments share one scale, set by the LED's emitting face (its body fill).
function lightAssemblyScale(): number {
  const face = spriteRecord("led").fills.body;
  if (!face) throw new Error("led.svg paints no body token; the emitter face is read as that token's extent");
  return lookupDimension("led-emitter-width") / boxWidth(face);
}

// The C stand's arm and base laid out with their knuckles together span the register's width.
function standAssemblyScale(): number {
  const arm = spriteRecord("c-stand-arm");
  const base = spriteRecord("c-stand-base");
  const armKnuckle = arm.anchors.knuckle;
  const baseKnuckle = base.anchors.knuckle;
  if (!armKnuckle) throw new Error(anchorMissing("c-stand-arm", "knuckle"));
  if (!baseKnuckle) throw new Error(anchorMissing("c-stand-base", "knuckle"));
  const offset = armKnuckle.x - baseKnuckle.x;
  const span = Math.max(arm.extent.right, base.extent.right + offset) - Math.min(arm.extent.left, base.extent.left + offset);
  return lookupDimension("c-stand-width") / span;
}

// The scale in cm per artwork unit and the register entry that sets it.
export function spriteScale(name: string, scale: SpriteScale): { cmPerUnit: number; dimensionId: DimensionId } {
  switch (scale.kind) {
    case "art-extent":
      return { cmPerUnit: lookupDimension(scale.dimensionId) / boxWidth(spriteRecord(name).extent), dimensionId: scale.dimensionId };
    case "light-assembly":
      return { cmPerUnit: lightAssemblyScale(), dimensionId: "led-emitter-width" };
    case "stand-assembly":
      return { cmPerUnit: standAssemblyScale(), dimensionId: "c-stand-width" };
  }
}

const scaleBox = (box: Box, k: number): Box => ({ left: box.left * k, top: box.top * k, right: box.right * k, bottom: box.bottom * k });

export const sizeArtwork = (name: SpriteName, src: string, scale: SpriteScale): SizedAsset =>
  sizeArtworkAt(name, src, spriteScale(name, scale));

// An artwork at a scale found elsewhere: the track pieces take the track dolly's.
export function sizeArtworkAt(name: SpriteName, src: string, { cmPerUnit: k, dimensionId }: ReturnType<typeof spriteScale>): SizedAsset {
  const record = spriteRecord(name);
  const extent = scaleBox(record.extent, k);
  const anchors: Partial<Record<AnchorName, Point>> = {};
  for (const [anchor, point] of Object.entries(record.anchors) as [AnchorName, Point][])
    anchors[anchor] = { x: point.x * k, y: point.y * k };
  const emitter = record.fills.kodak;
  return {
    name,
    src,
    viewBoxWidth: record.viewBox.width,
    viewBoxHeight: record.viewBox.height,
    cmPerUnit: k,
    widthCm: record.viewBox.width * k,
    heightCm: record.viewBox.height * k,
    extent,
    artWidthCm: boxWidth(extent),
    artHeightCm: extent.bottom - extent.top,
    anchors,
    anchorIds: { ...record.anchorIds },
    dimensionId,
    emitterWidthCm: emitter ? boxWidth(emitter) * k : null,
  };
}

// The anchors each artwork must carry for the mounts made of it.
export const REQUIRED_ANCHORS: Readonly<Record<string, readonly AnchorName[]>> = {
  led: ["emitter-tab", "yoke"],
  "tungsten-light": ["emitter-tab", "yoke"],
  "led-panel": ["yoke"],
  "pavo-2ft": ["yoke"],
  "pavo-4ft": ["yoke"],
  "mic-blimp": ["yoke"],
  "mic-deadcat": ["yoke"],
  camera: ["camera"],
  dslr: ["camera"],
  "attachment-par": ["throat"],
  "attachment-narrow": ["throat"],
  "attachment-spotlight": ["throat"],
  "attachment-barndoors": ["throat"],
  "attachment-reflector": ["throat"],
  "attachment-dome": ["throat"],
  "attachment-lantern": ["throat"],
  tripod: ["column-tip"],
  "tripod-small": ["column-tip"],
  "chapman-dolly": ["column-tip"],
  "light-stand": ["column-tip"],
  "dolly-mount": ["base"],
  "c-stand-arm": ["column-tip", "knuckle"],
  "boom-arm": ["column-tip", "knuckle"],
  "c-stand-base": ["base", "knuckle"],
  "light-bulb": [],
  "table-lamp": [],
  "desk-lamp": [],
  flashlight: [],
};

const anchorMissing = (name: string, anchor: string) =>
  `${name}.svg requires rk-anchor-${anchor}; restore the marker in the source SVG and regenerate the artwork`;

export function checkAnchors(asset: { name: string; anchors: Partial<Record<AnchorName, Point>> }): void {
  for (const anchor of REQUIRED_ANCHORS[asset.name] ?? []) {
    const point = asset.anchors[anchor];
    if (!point || !Number.isFinite(point.x) || !Number.isFinite(point.y)) throw new Error(anchorMissing(asset.name, anchor));
  }
}
