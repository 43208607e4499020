// A picture's palette as colour cards: read the picture, pick its colours and lay them out in a
// row beside it, each named after its nearest named colour.
import { toast } from "sonner";
import { createShapeId, type Editor, type TLImageShape, type TLShape, type TLShapeId } from "tldraw";

import { toSyncWorkerAssetUrl } from "../../data/canvasAssetStore";
import { loadImagePixels } from "../../data/palette/loadImagePixels";
import { runPaletteExtraction } from "../../data/palette/runPaletteExtraction";
import { nearestColourName } from "../../model/colour";
import type { MediaShape } from "../shapes/reelmarkShapeTypes";
import { placeBesideShape, revealShapes } from "./besideShapes";

const CARD = { w: 200, h: 205, gap: 8 };

export const PALETTE_READ_FAILED = "Could not read that image.";

export const errorText = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

/** Whether the editor can make colour cards. */
export const canMakePalette = (editor: Editor) => editor.hasShapeUtil("reelmark-colour");

/** A kit image, or a media card showing a picture or a GIF. */
export function isImageLike(shape: TLShape): boolean {
  if (shape.type === "image") return true;
  if (shape.type !== "reelmark-media") return false;
  const { url, kind } = (shape as MediaShape).props;
  return !!url && (kind === "image" || kind === "gif");
}

async function imageAddress(editor: Editor, shape: TLShape): Promise<string | null> {
  if (shape.type === "reelmark-media") return toSyncWorkerAssetUrl((shape as MediaShape).props.url) || null;
  return editor.resolveAssetUrl((shape as TLImageShape).props.assetId, { screenScale: 2 });
}

/** Makes the palette of an image-like shape; the ids of the new colour cards, empty when none were made. */
export async function extractPaletteFromImage(editor: Editor, shapeId: TLShapeId): Promise<TLShapeId[]> {
  const shape = editor.getShape(shapeId);
  if (editor.getIsReadonly() || !canMakePalette(editor) || !shape || !isImageLike(shape)) return [];
  const url = await imageAddress(editor, shape);
  if (!url) {
    toast.error("That image has no source to read.");
    return [];
  }
  let swatches;
  try {
    swatches = (await runPaletteExtraction(await loadImagePixels(url))).swatches;
  } catch (error) {
    toast.error(errorText(error, PALETTE_READ_FAILED));
    return [];
  }
  if (swatches.length === 0) {
    toast("That image has no colour to extract.");
    return [];
  }
  if (editor.getIsReadonly() || !editor.getShape(shapeId)) return [];
  const n = swatches.length;
  const slot = placeBesideShape(editor, shapeId, n * CARD.w + (n - 1) * CARD.gap, CARD.h);
  if (!slot) return [];
  const ids = swatches.map(() => createShapeId());
  editor.markHistoryStoppingPoint("palette from image");
  editor.run(() => {
    editor.createShapes(
      swatches.map((swatch, i) => ({
        id: ids[i],
        type: "reelmark-colour" as const,
        x: slot.x + i * (CARD.w + CARD.gap),
        y: slot.y,
        props: { color: swatch.hex, name: nearestColourName(swatch.hex), w: CARD.w, h: CARD.h },
      })),
    );
  });
  editor.setCurrentTool("select");
  editor.select(...ids);
  revealShapes(editor, ids);
  return ids;
}
