// Dropped and pasted pictures: the kit shows each file at once as a preview and uploads it
// through the canvas asset store. Around that, new pictures are scaled to fit the view, the
// camera stays where it was, and a failed upload takes its placeholder away with a notice. Video,
// audio and GIF files go to media cards instead.
import { toast } from "sonner";
import type { Editor, TLAsset, TLAssetId, TLImageShape, TLShapeId } from "tldraw";

import { fitScale } from "../model/fitToViewport";
import { canvasContextMirror } from "./CanvasContext";
import { isMediaCardFile, uploadMediaFiles } from "./media/mediaUploads";

type FilesContent = { type: "files"; files: File[]; point?: { x: number; y: number } };
type Handlers = { externalContentHandlers: { files?: ((content: FilesContent) => Promise<void>) | null } };

export const uploadFailedText = (name: string | undefined) => `Could not upload ${name || "that image"}.`;

function normaliseNewImages(editor: Editor, before: ReadonlySet<TLShapeId>) {
  const view = editor.getViewportPageBounds();
  const images = editor.getCurrentPageShapes().filter((shape): shape is TLImageShape => shape.type === "image" && !before.has(shape.id));
  editor.run(() => {
    for (const image of images) {
      const scale = fitScale(image.props.w, image.props.h, view.w, view.h);
      if (scale >= 1) continue;
      const [w, h] = [image.props.w * scale, image.props.h * scale];
      editor.updateShape<TLImageShape>({
        id: image.id,
        type: "image",
        x: image.x + (image.props.w - w) / 2,
        y: image.y + (image.props.h - h) / 2,
        props: { w, h },
      });
    }
  });
  return images;
}

// Until its upload settles, a new picture's asset is watched: the kit removes the asset of a
// failed upload, and the shapes that still show it go with it.
function removePlaceholdersOfFailedUploads(editor: Editor, images: readonly TLImageShape[]) {
  const pending = new Map<TLAssetId, string | undefined>();
  for (const image of images) {
    const asset = image.props.assetId ? editor.getAsset(image.props.assetId) : undefined;
    if (asset && !asset.props.src) pending.set(asset.id, "name" in asset.props ? asset.props.name : undefined);
  }
  if (pending.size === 0) return;
  const stop = editor.store.listen(({ changes }) => {
    for (const record of Object.values(changes.removed)) {
      if (record.typeName !== "asset" || !pending.has(record.id as TLAssetId)) continue;
      const name = pending.get(record.id as TLAssetId);
      pending.delete(record.id as TLAssetId);
      const orphans = editor
        .getCurrentPageShapes()
        .filter((shape) => shape.type === "image" && (shape as TLImageShape).props.assetId === record.id);
      editor.deleteShapes(orphans.map((shape) => shape.id));
      toast.error(uploadFailedText(name));
    }
    for (const [, to] of Object.values(changes.updated)) {
      if (to.typeName === "asset" && (to as TLAsset).props.src && pending.has(to.id as TLAssetId)) pending.delete(to.id as TLAssetId);
    }
    if (pending.size === 0) stop();
  });
  editor.disposables.add(stop);
}

export function importImageFiles(editor: Editor): void {
  const previous = (editor as unknown as Handlers).externalContentHandlers.files;
  if (!previous) return;
  editor.registerExternalContentHandler("files", async (content) => {
    // Video, audio and GIF files become media cards; the kit takes the rest.
    const media = content.files.filter((file) => isMediaCardFile(file));
    if (media.length > 0) void uploadMediaFiles(editor, media, canvasContextMirror, null, content.point);
    if (media.length === content.files.length) return;
    const rest = { ...content, files: content.files.filter((file) => !media.includes(file)) };
    const before = new Set(editor.getCurrentPageShapeIds());
    const camera = editor.getCamera();
    await previous(rest);
    const images = normaliseNewImages(editor, before);
    editor.stopCameraAnimation();
    editor.setCamera(camera, { immediate: true });
    removePlaceholdersOfFailedUploads(editor, images);
  });
}
