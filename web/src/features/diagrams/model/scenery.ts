// The scenery registry sized from its artworks, and the props of a new scenery shape.
import { SCENERY_ARTWORKS } from "../art/sceneryArtworks";
import { buildSceneryKinds, type SceneryKind, type SceneryKindEntry, type SceneryProps } from "./sceneryKinds";

export const SCENERY_KINDS: readonly SceneryKindEntry[] = buildSceneryKinds(SCENERY_ARTWORKS);

const BY_KIND = new Map(SCENERY_KINDS.map((entry) => [entry.kind, entry]));

export const sceneryEntry = (kind: SceneryKind): SceneryKindEntry => BY_KIND.get(kind)!;

// A new scenery shape at its real size.
export function sceneryProps(kind: SceneryKind): SceneryProps {
  const { widthCm, heightCm } = sceneryEntry(kind);
  return { kind, w: widthCm, h: heightCm };
}
