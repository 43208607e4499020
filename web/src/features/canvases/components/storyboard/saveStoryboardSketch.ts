// Saving a storyboard sketch: the frame rendered to a picture (always in the dark look), stored
// as the shot's storyboard, and the canvas snapshot kept beside it so the sketch can be reopened.
import { getSnapshot, type Editor, type TLShape } from "tldraw";

import { compressImageForUpload } from "@/lib/storage/compressImage";
import { removeReplacedStoryboard, storeShotStoryboard } from "@/features/shotlist/data/storyboardImages";

import { writeShotStoryboardSketch } from "../../data/shotStoryboardSketch";
import { STORYBOARD_EXPORT_SCALE, STORYBOARD_MAX_EDGE, STORYBOARD_WEBP_QUALITY } from "../../model/storyboardFrame";
import { storyboardFrameOf } from "./storyboardCanvas";

export interface SketchTarget {
  shotId: string;
  projectId: string;
  /** The shot's storyboard before this save. */
  previousPath: string | null;
}

async function renderFrame(editor: Editor, shapes: TLShape[]): Promise<File> {
  const frame = storyboardFrameOf(editor);
  const bounds = frame && editor.getShapePageBounds(frame.id);
  if (!bounds) throw new Error("Could not resolve storyboard frame bounds");
  const image = await editor.toImage(shapes, {
    format: "png",
    background: true,
    darkMode: true,
    padding: 0,
    scale: STORYBOARD_EXPORT_SCALE,
    pixelRatio: 1,
    bounds,
  });
  if (!image?.blob) throw new Error("Could not capture storyboard image");
  return new File([image.blob], "storyboard.png", { type: "image/png" });
}

/** Stores the sketch of `shapes` as the shot's storyboard; resolves to the path and the snapshot. */
export async function saveStoryboardSketch(
  editor: Editor,
  shapes: TLShape[],
  { shotId, projectId, previousPath }: SketchTarget,
): Promise<{ path: string; snapshot: unknown }> {
  const rendered = await renderFrame(editor, shapes);
  // A WebP is kept only when it is smaller than the render, whatever the render's size.
  const file = await compressImageForUpload(rendered, { maxDim: STORYBOARD_MAX_EDGE, quality: STORYBOARD_WEBP_QUALITY, minBytes: 0 });
  const path = await storeShotStoryboard({ id: shotId, project_id: projectId }, file, "png");
  const snapshot = getSnapshot(editor.store);
  await writeShotStoryboardSketch(shotId, path, snapshot);
  await removeReplacedStoryboard(projectId, previousPath, path);
  return { path, snapshot };
}
