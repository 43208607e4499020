// Media files going up to the canvas asset store, each into a media card that shows a local
// preview and the upload's progress meanwhile. Only the card's latest upload may fill it; a
// failed upload removes the card it made or gives a refilled card back its earlier media, and
// its notice offers to try the file again.
import { atom, type Editor, type TLShapeId, type VecLike } from "tldraw";
import { toast } from "sonner";

import { isUploadAborted, uploadSyncAsset } from "@/lib/canvas/syncAssets";

import { hasLocalPreview, mediaKindOfFile, mediaTitle, uploadMediaType, uploadPercent } from "../../model/mediaFiles";
import type { MediaKind } from "../../model/mediaUrls";
import type { MediaShape } from "../shapes/reelmarkShapeTypes";
import { mediaCardOf, placeMedia } from "./placeMedia";

export interface MediaUpload {
  token: number;
  previewUrl: string | null;
  kind: MediaKind;
  percent: number;
  cancel: () => void;
}

export interface MediaUploadContext {
  projectId: string;
  documentId: string;
}

const running = new Map<TLShapeId, MediaUpload>();
let lastToken = 0;

/** Read by card views so that they follow every upload's start, progress and end. */
export const mediaUploadVersion = atom("mediaUploadVersion", 0);
const changed = () => mediaUploadVersion.update((version) => version + 1);

/** The card's running upload, as a copy the view may keep. */
export function mediaUploadOf(id: TLShapeId): MediaUpload | null {
  mediaUploadVersion.get();
  const upload = running.get(id);
  return upload ? { ...upload } : null;
}

export function cancelMediaUpload(id: TLShapeId): void {
  running.get(id)?.cancel();
}

const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

type MediaProps = Pick<MediaShape["props"], "url" | "kind" | "title" | "w" | "h">;
const mediaProps = (card: MediaShape): MediaProps => {
  const { url, kind, title, w, h } = card.props;
  return { url, kind, title, w, h };
};

// Puts back each prop that still holds the value this upload gave it, leaving later edits alone.
function restoreCard(editor: Editor, id: TLShapeId, before: MediaProps, set: MediaProps): void {
  const card = mediaCardOf(editor, id);
  if (!card) return;
  const props: Partial<MediaProps> = {};
  for (const key of Object.keys(before) as (keyof MediaProps)[])
    if (card.props[key] === set[key]) (props as Record<string, unknown>)[key] = before[key];
  editor.updateShape<MediaShape>({ id, type: card.type, props });
}

async function uploadOne(
  editor: Editor,
  original: File,
  context: MediaUploadContext,
  target: TLShapeId | null,
  point?: VecLike,
): Promise<TLShapeId | null> {
  const file = new File([original], original.name, {
    type: uploadMediaType(original.type, original.name),
    lastModified: original.lastModified,
  });
  const kind = mediaKindOfFile(file);
  if (!kind) return null;
  const previewUrl = hasLocalPreview(kind, file.size) ? URL.createObjectURL(file) : null;
  const targetCard = mediaCardOf(editor, target);
  const before = targetCard ? mediaProps(targetCard) : null;
  const id = placeMedia(editor, { url: "", kind, title: mediaTitle(file.name, kind) }, targetCard?.id ?? null, point);
  const set = mediaProps(mediaCardOf(editor, id)!);

  running.get(id)?.cancel();
  const abort = new AbortController();
  const token = ++lastToken;
  running.set(id, { token, previewUrl, kind, percent: 0, cancel: () => abort.abort() });
  changed();
  const current = () => running.get(id)?.token === token;
  const stopWatching = editor.sideEffects.registerAfterDeleteHandler("shape", (shape) => {
    if (shape.id === id) abort.abort();
  });

  try {
    const url = await uploadSyncAsset(context.projectId || null, context.documentId || null, file, {
      signal: abort.signal,
      onProgress: ({ loaded, total }) => {
        const upload = running.get(id);
        if (upload?.token !== token) return;
        upload.percent = uploadPercent(loaded, total);
        changed();
      },
    });
    if (current() && mediaCardOf(editor, id)) editor.updateShape<MediaShape>({ id, type: "reelmark-media", props: { url } });
    return id;
  } catch (failure) {
    // Decided before the card goes: removing it below would count as a cancellation.
    const cancelled = abort.signal.aborted || isUploadAborted(failure);
    stopWatching();
    if (current() && mediaCardOf(editor, id)) {
      if (before) restoreCard(editor, id, before, set);
      else editor.deleteShape(id);
    }
    if (cancelled) toast.info(`Upload of ${file.name} cancelled.`);
    else
      toast.error(messageOf(failure, `Could not upload ${file.name}`), {
        action: {
          label: "Retry",
          onClick: () => void uploadMediaFiles(editor, [original], context, mediaCardOf(editor, target)?.id ?? null, point),
        },
      });
    return null;
  } finally {
    if (current()) running.delete(id);
    changed();
    stopWatching();
    if (previewUrl) URL.revokeObjectURL(previewUrl);
  }
}

/** Video, audio and GIF files always go to media cards; pictures only into a chosen card. */
export function isMediaCardFile(file: File, hasTarget = false): boolean {
  const kind = mediaKindOfFile(file);
  return kind === "video" || kind === "audio" || kind === "gif" || (kind === "image" && hasTarget);
}

/** Uploads any one media file, a picture too, into a new card at the point; the card, or null. */
export const uploadMediaCardFile = (editor: Editor, file: File, context: MediaUploadContext, point: VecLike) =>
  uploadOne(editor, file, context, null, point);

/**
 * Uploads video, audio and GIF files (and a picture into a given card) into media cards, in
 * parallel: the first file fills the target card, the others get new cards. Other files go to the
 * kit's own file handling.
 */
export async function uploadMediaFiles(
  editor: Editor,
  files: readonly File[],
  context: MediaUploadContext,
  target: TLShapeId | null = null,
  point?: VecLike,
): Promise<void> {
  const media = files.filter((file) => isMediaCardFile(file, target !== null));
  const others = files.filter((file) => !media.includes(file));
  if (others.length > 0)
    editor
      .putExternalContent({ type: "files", files: others, point: point ?? editor.getViewportPageBounds().center })
      .catch((failure) => toast.error(messageOf(failure, "Could not add those files.")));
  await Promise.all(media.map((file, index) => uploadOne(editor, file, context, index === 0 ? target : null, point)));
}
