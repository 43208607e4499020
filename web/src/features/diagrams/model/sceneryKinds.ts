// What stands on the set: people, furniture, beds, a car, a generator, trees and hedges, a carpet
// and a compass rose. Each kind is drawn from its artwork at a real width; its height follows
// from the artwork's proportions. How each blocks light is the occlusion table's choice.
export const SCENERY_KIND_NAMES = [
  "couch-corner-left",
  "couch-middle-piece",
  "couch-corner-right",
  "person-standing",
  "person-sitting",
  "person-laying",
  "person-sleeping",
  "chair",
  "fancy-chair",
  "arm-chair",
  "stool-chair",
  "round-table",
  "table",
  "crafty-table",
  "dit-gear-table",
  "generator",
  "car",
  "hedge",
  "tree",
  "bed-single",
  "bed-double",
  "bed-single-messy",
  "compass",
  "carpet",
] as const;

export type SceneryKind = (typeof SCENERY_KIND_NAMES)[number];

export interface SceneryProps {
  kind: SceneryKind;
  w: number;
  h: number;
}

export const COUCH_PIECES = ["couch-corner-left", "couch-middle-piece", "couch-corner-right"] as const;
export type CouchPiece = (typeof COUCH_PIECES)[number];
export const isCouchPiece = (kind: string): kind is CouchPiece => (COUCH_PIECES as readonly string[]).includes(kind);

// The couch pieces are 90 cm deep: their scale is 90 cm over the middle piece's artwork height.
export const COUCH_DEPTH_CM = 90;

// Labels and real widths (cm); the couch pieces take their width from the couch scale.
const KIND_TABLE: Record<SceneryKind, { label: string; widthCm: number | "couch" }> = {
  "couch-corner-left": { label: "Couch left corner", widthCm: "couch" },
  "couch-middle-piece": { label: "Couch middle", widthCm: "couch" },
  "couch-corner-right": { label: "Couch right corner", widthCm: "couch" },
  "person-standing": { label: "Standing person", widthCm: 41 },
  "person-sitting": { label: "Seated person", widthCm: 52 },
  "person-laying": { label: "Lying person", widthCm: 57 },
  "person-sleeping": { label: "Sleeping person", widthCm: 57 },
  chair: { label: "Chair", widthCm: 45 },
  "fancy-chair": { label: "Fancy chair", widthCm: 50 },
  "arm-chair": { label: "Armchair", widthCm: 60 },
  "stool-chair": { label: "Stool", widthCm: 40 },
  "round-table": { label: "Round table", widthCm: 120 },
  table: { label: "Table", widthCm: 140 },
  "crafty-table": { label: "Craft table", widthCm: 183 },
  "dit-gear-table": { label: "DIT gear table", widthCm: 120 },
  generator: { label: "Generator", widthCm: 68 },
  car: { label: "Car", widthCm: 460 },
  hedge: { label: "Hedge", widthCm: 200 },
  tree: { label: "Tree", widthCm: 600 },
  "bed-single": { label: "Single bed", widthCm: 110 },
  "bed-double": { label: "Double bed", widthCm: 220 },
  "bed-single-messy": { label: "Messy single bed", widthCm: 110 },
  compass: { label: "Compass", widthCm: 100 },
  carpet: { label: "Carpet", widthCm: 240 },
};

export interface ArtExtent {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

export interface SceneryKindEntry {
  kind: SceneryKind;
  label: string;
  widthCm: number;
  heightCm: number;
  extent: ArtExtent;
  svg: string;
}

export interface SceneryArtwork {
  extent: ArtExtent;
  svg: string;
}

const extentWidth = (e: ArtExtent) => e.right - e.left;
const extentHeight = (e: ArtExtent) => e.bottom - e.top;

// The registry of scenery kinds, in menu order, sized from their artworks.
export function buildSceneryKinds(artworks: Record<SceneryKind, SceneryArtwork>): SceneryKindEntry[] {
  const couchCmPerUnit = COUCH_DEPTH_CM / extentHeight(artworks["couch-middle-piece"].extent);
  return SCENERY_KIND_NAMES.map((kind) => {
    const { label, widthCm: width } = KIND_TABLE[kind];
    const { extent, svg } = artworks[kind];
    const widthCm = width === "couch" ? extentWidth(extent) * couchCmPerUnit : width;
    return { kind, label, widthCm, heightCm: extentHeight(extent) * (widthCm / extentWidth(extent)), extent, svg };
  });
}

export const isSceneryKind = (kind: string): kind is SceneryKind => (SCENERY_KIND_NAMES as readonly string[]).includes(kind);
