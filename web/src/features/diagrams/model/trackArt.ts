// The track pieces' artworks, sized at the track dolly's scale like the track metrics.
import { spriteUrl } from "../art/spriteUrls";
import { sizeArtworkAt, spriteRecord, type SpriteName } from "./spriteAssets";
import type { TrackPiece } from "./trackLayout";
import { CORNER_ENTRY_UNITS, TRACK_SCALE } from "./trackMetrics";
import { direction } from "./vec";

const trackPiece = (name: SpriteName) => sizeArtworkAt(name, spriteUrl(spriteRecord(name).file), TRACK_SCALE);

export const TRACK_ART = { straight: trackPiece("track-straight"), corner: trackPiece("track-corner") } as const;

// The affine map from the corner artwork, at its size in cm, to the page: its entry point on
// the piece's start, its x axis back along the heading and its y axis towards the side the
// piece turns to (a mirror image for a turn to the other side).
export function cornerArtTransform(piece: TrackPiece) {
  const back = direction(piece.heading + Math.PI);
  const side = direction(piece.heading + (piece.turn * Math.PI) / 2);
  const k = TRACK_ART.corner.cmPerUnit;
  return {
    a: back.x,
    b: back.y,
    c: side.x,
    d: side.y,
    e: piece.start.x - k * (CORNER_ENTRY_UNITS.x * back.x + CORNER_ENTRY_UNITS.y * side.x),
    f: piece.start.y - k * (CORNER_ENTRY_UNITS.x * back.y + CORNER_ENTRY_UNITS.y * side.y),
  };
}
