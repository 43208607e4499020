// The scenery kinds' artworks: the box of their drawn art from the sprite registry and their
// markup, drawn inline so that every kind paints with its own tokens at any size.
import { SCENERY_KIND_NAMES, type SceneryArtwork, type SceneryKind } from "../model/sceneryKinds";
import { SPRITE_REGISTRY } from "./spriteRegistry";

const MARKUP = import.meta.glob<string>("./*.svg", { eager: true, query: "?raw", import: "default" });

function artwork(kind: SceneryKind): SceneryArtwork {
  const svg = MARKUP[`./${kind}.svg`];
  if (svg === undefined) throw new Error(`the scenery kind ${kind} has no artwork ${kind}.svg`);
  return { extent: SPRITE_REGISTRY[kind].extent, svg };
}

export const SCENERY_ARTWORKS = Object.fromEntries(SCENERY_KIND_NAMES.map((kind) => [kind, artwork(kind)])) as Record<
  SceneryKind,
  SceneryArtwork
>;
