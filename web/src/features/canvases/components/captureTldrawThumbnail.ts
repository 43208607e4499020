// A small WebP picture of a canvas, rendered from a snapshot of its store in an off-screen
// editor, never from the live view. Pictures on the board are loaded before rendering; one that
// cannot be loaded fails the capture instead of leaving a hole in the thumbnail.
import {
  Box,
  createTLStore,
  defaultAddFontsFromNode,
  defaultBindingUtils,
  Editor,
  tipTapDefaultExtensions,
  type TLAsset,
  type TLShape,
  type TLStore,
  type TLStoreSnapshot,
} from "tldraw";

import { canvasSchema } from "@/lib/canvas/canvasSchema";

import { resolveCanvasAssetUrl } from "../data/canvasAssetStore";
import { allShapeUtils } from "./shapes/canvasShapeUtils";
import { isSlideShape, orderSlides } from "../model/slides/slideFrames";
import { largestShapes, THUMBNAIL_MAX_EDGE, thumbnailScale } from "../model/thumbnailShapes";
import { canvasFontUrls } from "./canvasAssetUrls";

export type CaptureMode = "first-slide" | "all-shapes";

export const NEVER_UPLOADS = "The ephemeral thumbnail editor never uploads assets.";
const IMAGE_LOAD_TIMEOUT_MS = 15_000;

export class CaptureError extends Error {
  override name = "CaptureError";
}

export function snapshotCanvasStore(store: TLStore): TLStoreSnapshot | null {
  try {
    return store.getStoreSnapshot();
  } catch {
    return null;
  }
}

function loadImage(url: string): Promise<void> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.crossOrigin = "anonymous";
    const timer = setTimeout(() => reject(new CaptureError("timed out")), IMAGE_LOAD_TIMEOUT_MS);
    image.onload = () => {
      clearTimeout(timer);
      resolve();
    };
    image.onerror = () => {
      clearTimeout(timer);
      reject(new CaptureError("could not be loaded"));
    };
    image.src = url;
  });
}

export interface PictureToLoad {
  name: string;
  url: string | null;
}

/** Loads every picture first; one without an address or that fails to load fails the capture. */
export async function loadPictures(pictures: readonly PictureToLoad[], load: (url: string) => Promise<void> = loadImage): Promise<void> {
  await Promise.all(
    pictures.map(async ({ name, url }) => {
      if (!url) throw new CaptureError(`The picture ${name} has no address.`);
      await load(url).catch((error: unknown) => {
        throw new CaptureError(`The picture ${name} ${error instanceof Error ? error.message : "could not be loaded"}.`);
      });
    }),
  );
}

async function waitForPictures(editor: Editor, shapes: TLShape[]): Promise<void> {
  const assets = new Set<TLAsset>();
  for (const shape of shapes) {
    const assetId = (shape.props as { assetId?: string | null }).assetId;
    const asset = assetId ? editor.getAsset(assetId as TLAsset["id"]) : undefined;
    if (asset?.type === "image") assets.add(asset);
  }
  const pictures = await Promise.all(
    [...assets].map(async (asset) => ({
      name: ("name" in asset.props && asset.props.name) || asset.id,
      url: await resolveCanvasAssetUrl(asset, { screenScale: 1, steppedScreenScale: 1, dpr: 1, networkEffectiveType: null }),
    })),
  );
  await loadPictures(pictures);
}

function withDescendants(editor: Editor, ids: Iterable<TLShape["id"]>): TLShape[] {
  const all = new Set<TLShape["id"]>();
  for (const id of ids) {
    all.add(id);
    for (const child of editor.getShapeAndDescendantIds([id])) all.add(child);
  }
  return [...all].map((id) => editor.getShape(id)).filter((shape): shape is TLShape => !!shape);
}

function limited(editor: Editor, shapes: TLShape[]): TLShape[] {
  return largestShapes(shapes, (shape) => {
    const bounds = editor.getShapePageBounds(shape);
    return bounds ? bounds.w * bounds.h : 0;
  });
}

async function render(editor: Editor, shapes: TLShape[], bounds: Box, scale: number, padding: number): Promise<Blob> {
  await waitForPictures(editor, shapes);
  const result = await editor.toImage(shapes, {
    format: "webp",
    quality: 0.68,
    background: true,
    darkMode: false,
    pixelRatio: 1,
    bounds,
    scale,
    padding,
  });
  if (!result?.blob) throw new CaptureError("The board could not be rendered.");
  return result.blob;
}

function firstSlide(editor: Editor, shapes: TLShape[]): { shapes: TLShape[]; bounds: Box } | null {
  const pageId = editor.getCurrentPageId();
  const [slide] = orderSlides(shapes.filter((shape) => isSlideShape(shape, pageId)));
  const bounds = slide && editor.getShapePageBounds(slide);
  if (!slide || !bounds) return null;
  const overlapping = shapes
    .filter((shape) => shape.id !== slide.id && editor.getShapePageBounds(shape)?.collides(bounds))
    .map((shape) => shape.id);
  const collected = withDescendants(editor, [slide.id, ...overlapping]);
  return collected.length ? { shapes: collected, bounds } : null;
}

/** Resolves to the picture, or null for an empty page; rejects with a CaptureError on failure. */
export async function captureThumbnailFromSnapshot(snapshot: TLStoreSnapshot, mode: CaptureMode): Promise<Blob | null> {
  const container = document.createElement("div");
  container.className = "tl-container tl-theme__light";
  container.style.cssText = "position:fixed;left:-100000px;top:0;width:1200px;height:800px;pointer-events:none;";
  document.body.appendChild(container);
  let editor: Editor | null = null;
  try {
    const store = createTLStore({
      schema: canvasSchema,
      snapshot,
      assets: { upload: () => Promise.reject(new Error(NEVER_UPLOADS)), resolve: resolveCanvasAssetUrl },
    });
    editor = new Editor({
      store,
      shapeUtils: allShapeUtils,
      bindingUtils: defaultBindingUtils,
      tools: [],
      getContainer: () => container,
      fontAssetUrls: canvasFontUrls,
      options: { text: { addFontsFromNode: defaultAddFontsFromNode, tipTapConfig: { extensions: tipTapDefaultExtensions } } },
    });
    const onPage = [...editor.getCurrentPageShapeIds()]
      .map((id) => editor!.getShape(id))
      .filter((shape): shape is TLShape => !!shape && editor!.hasShapeUtil(shape.type));
    if (onPage.length === 0) return null;
    if (mode === "first-slide") {
      const slide = firstSlide(editor, onPage);
      if (slide) {
        const longer = Math.max(slide.bounds.w, slide.bounds.h);
        return await render(editor, limited(editor, slide.shapes), slide.bounds, Math.min(0.5, THUMBNAIL_MAX_EDGE / longer), 0);
      }
    }
    const bounds = editor.getCurrentPageBounds() ?? new Box(0, 0, 1, 1);
    return await render(editor, limited(editor, onPage), bounds, thumbnailScale(bounds.w, bounds.h), 16);
  } catch (error) {
    throw error instanceof CaptureError ? error : new CaptureError(error instanceof Error ? error.message : String(error));
  } finally {
    editor?.dispose();
    container.remove();
  }
}

export async function captureThumbnailFromStore(store: TLStore, mode: CaptureMode): Promise<Blob | null> {
  const snapshot = snapshotCanvasStore(store);
  return snapshot ? captureThumbnailFromSnapshot(snapshot, mode) : null;
}
