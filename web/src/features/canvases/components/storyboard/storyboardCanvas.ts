// What the storyboard editor does to its local canvas: load the saved sketch, keep the 16:9
// frame, place an existing picture in it as a background, and hold the camera on the frame.
import {
  AssetRecordType,
  createShapeId,
  FileHelpers,
  MediaHelpers,
  type Editor,
  type TLEditorSnapshot,
  type TLFrameShape,
  type TLImageShape,
  type TLShape,
} from "tldraw";

import { getSignedStorageUrl } from "@/lib/storage/signedUrlCache";
import { STORYBOARD_BUCKET } from "@/features/shotlist/model/storyboardPath";

import { fitPictureInFrame, STORYBOARD_FRAME, storyboardCameraConstraints, storyboardFrameName } from "../../model/storyboardFrame";

const LOG = "[ShotStoryboardEditor]";
export const EXISTING_PICTURE_ALT = "Existing storyboard";

export const storyboardFrameOf = (editor: Editor) =>
  editor.getCurrentPageShapes().find((shape): shape is TLFrameShape => shape.type === "frame");

/** Everything drawn on the page: its shapes other than frames. */
export const sketchShapes = (editor: Editor): TLShape[] => editor.getCurrentPageShapes().filter((shape) => shape.type !== "frame");

/** Loads the saved sketch; false (and the canvas as it was) when there is none or it cannot be read. */
export function loadSavedSketch(editor: Editor, snapshot: unknown): boolean {
  if (!snapshot || typeof snapshot !== "object") return false;
  try {
    editor.loadSnapshot(snapshot as Partial<TLEditorSnapshot>);
    return true;
  } catch (error) {
    console.warn(`${LOG} loadSnapshot failed`, error);
    return false;
  }
}

export function ensureStoryboardFrame(editor: Editor, shotLabel: string): TLFrameShape {
  const existing = storyboardFrameOf(editor);
  if (existing) return existing;
  const id = createShapeId();
  const { x, y, w, h } = STORYBOARD_FRAME;
  editor.run(() => editor.createShape<TLFrameShape>({ id, type: "frame", x, y, props: { w, h, name: storyboardFrameName(shotLabel) } }), {
    history: "ignore",
  });
  return editor.getShape<TLFrameShape>(id)!;
}

const frameBounds = (editor: Editor) => {
  const frame = storyboardFrameOf(editor);
  return (frame && editor.getShapePageBounds(frame.id)) ?? STORYBOARD_FRAME;
};

export function zoomToStoryboardFrame(editor: Editor): void {
  editor.zoomToBounds(frameBounds(editor), { inset: 32, force: true, immediate: true });
}

/** Fits the frame, holds the camera on it, and on the next frame fits again and takes the pen. */
export function holdCameraOnFrame(editor: Editor): () => void {
  zoomToStoryboardFrame(editor);
  editor.setCameraOptions({
    isLocked: false,
    panSpeed: 1,
    zoomSpeed: 1,
    wheelBehavior: "pan",
    constraints: storyboardCameraConstraints(frameBounds(editor)),
  });
  const frame = requestAnimationFrame(() => {
    if (editor.isDisposed) return;
    zoomToStoryboardFrame(editor);
    editor.setCurrentTool("draw");
  });
  return () => cancelAnimationFrame(frame);
}

async function readPicture(storedPath: string): Promise<{ picture: Blob; dataUrl: string }> {
  const url = await getSignedStorageUrl(STORYBOARD_BUCKET, storedPath);
  if (!url) {
    console.warn(`${LOG} could not resolve existing storyboard for read`);
    throw new Error("The existing storyboard could not be resolved.");
  }
  try {
    const response = await fetch(url, { cache: "no-store" });
    if (!response.ok) throw new Error(`HTTP ${response.status}`);
    const picture = await response.blob();
    return { picture, dataUrl: await FileHelpers.blobToDataUrl(picture) };
  } catch (error) {
    console.warn(`${LOG} failed to load existing image`, error);
    throw error;
  }
}

/**
 * Places the shot's stored picture in the frame as a background, fitted and centred; the picture
 * is kept inside the sketch itself, so the sketch never depends on the stored file again.
 * Rejects when the picture cannot be read or placed.
 */
export async function placeExistingPicture(editor: Editor, storedPath: string, frame: TLFrameShape): Promise<void> {
  const { picture, dataUrl } = await readPicture(storedPath);
  const natural = await MediaHelpers.getImageSize(picture);
  const placement = fitPictureInFrame(natural.w, natural.h);
  if (!placement) throw new Error("The existing storyboard has no readable size.");
  if (editor.isDisposed) return;
  try {
    const assetId = AssetRecordType.createId();
    editor.run(() => {
      editor.createAssets([
        AssetRecordType.create({
          id: assetId,
          type: "image",
          props: {
            name: `storyboard-${Date.now()}.png`,
            src: dataUrl,
            w: natural.w,
            h: natural.h,
            mimeType: "image/png",
            isAnimated: false,
          },
        }),
      ]);
      // Inside the frame and below everything drawn there later.
      editor.createShape<TLImageShape>({
        id: createShapeId(),
        type: "image",
        parentId: frame.id,
        x: placement.x,
        y: placement.y,
        isLocked: false,
        props: { assetId, w: placement.w, h: placement.h, altText: EXISTING_PICTURE_ALT, flipX: false, flipY: false, crop: null },
      });
    });
    zoomToStoryboardFrame(editor);
  } catch (error) {
    console.warn(`${LOG} failed to insert image shape`, error);
    throw error;
  }
}
