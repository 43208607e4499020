// Consistency checks between the generated registry and the code that reads it, run when the
// diagram page's module loads: a failure is a build fault, never a user's.
import { checkAnchors, REQUIRED_ANCHORS, spriteRecord } from "./spriteAssets";

export function checkSpriteArtworks(): void {
  for (const name of Object.keys(REQUIRED_ANCHORS)) checkAnchors({ name, anchors: spriteRecord(name).anchors });
  const faces = spriteRecord("led").fills.body?.count ?? 0;
  if (faces !== 1)
    throw new Error(`led.svg paints its body token ${faces} times; the emitter face is read as that token's extent and needs exactly one`);
  if (spriteRecord("c-stand-arm").fills.inset?.count !== 1)
    throw new Error("c-stand-arm needs one authored inset element for its fixed knuckle");
}
