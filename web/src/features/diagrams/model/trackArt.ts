// The track pieces' artworks, sized at the track dolly's scale like the track metrics.
import { spriteUrl } from "../art/spriteUrls";
import { sizeArtworkAt, spriteRecord, type SpriteName } from "./spriteAssets";
import { TRACK_SCALE } from "./trackMetrics";

const trackPiece = (name: SpriteName) => sizeArtworkAt(name, spriteUrl(spriteRecord(name).file), TRACK_SCALE);

export const TRACK_ART = { straight: trackPiece("track-straight"), corner: trackPiece("track-corner") } as const;
