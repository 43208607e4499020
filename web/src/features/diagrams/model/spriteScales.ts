// The scale each artwork is drawn at when it stands on its own, and its sized asset with the
// URL the page loads it from.
import { spriteUrl } from "../art/spriteUrls";
import {
  artExtent,
  LIGHT_ASSEMBLY,
  sizeArtwork,
  spriteRecord,
  STAND_ASSEMBLY,
  type SizedAsset,
  type SpriteName,
  type SpriteScale,
} from "./spriteAssets";

// Dome and lantern are sized per diffuser, by the light that fits them; the track pieces at the
// track dolly's scale.
export const ARTWORK_SCALES: Partial<Record<SpriteName, SpriteScale>> = {
  "dolly-mount": artExtent("dolly-mount-width"),
  "chapman-dolly": artExtent("chapman-dolly-width"),
  "led-panel": artExtent("panel-width"),
  "pavo-2ft": artExtent("pavo-width"),
  "pavo-4ft": artExtent("pavo-4ft-width"),
  "light-bulb": artExtent("practical-width"),
  "table-lamp": artExtent("table-lamp-width"),
  "desk-lamp": artExtent("desk-lamp-width"),
  flashlight: artExtent("flashlight-width"),
  camera: artExtent("camera-width"),
  dslr: artExtent("dslr-width"),
  tripod: artExtent("tripod-width"),
  "tripod-small": artExtent("tripod-small-width"),
  "light-stand": artExtent("light-stand-width"),
  led: LIGHT_ASSEMBLY,
  "tungsten-light": LIGHT_ASSEMBLY,
  "attachment-spotlight": LIGHT_ASSEMBLY,
  "attachment-par": LIGHT_ASSEMBLY,
  "attachment-narrow": LIGHT_ASSEMBLY,
  "attachment-barndoors": LIGHT_ASSEMBLY,
  "attachment-reflector": LIGHT_ASSEMBLY,
  "c-stand-arm": STAND_ASSEMBLY,
  "c-stand-base": STAND_ASSEMBLY,
  "boom-arm": STAND_ASSEMBLY,
  "mic-blimp": STAND_ASSEMBLY,
  "mic-deadcat": STAND_ASSEMBLY,
};

export function artworkAsset(name: SpriteName, scale: SpriteScale | undefined = ARTWORK_SCALES[name]): SizedAsset {
  if (!scale) throw new Error(`${name} has no scale of its own; size it with the scale of what it is fitted to`);
  return sizeArtwork(name, spriteUrl(spriteRecord(name).file), scale);
}
