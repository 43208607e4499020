// The frame a video card shows, captured as a picture beside it: from the card's own player
// when it can be read, otherwise from the video file decoded at that time.
import { toast } from "sonner";
import type { Editor, TLShapeId } from "tldraw";

import { toSyncWorkerAssetUrl } from "../../data/canvasAssetStore";
import { downloadMedia, drawingSurface, STEP_MS, withTimeout } from "../../data/palette/loadImagePixels";
import { frameFileName } from "../../model/besidePlacement";
import { fitLongestSide, FRAME_EDGE } from "../../model/palette/pixelSizes";
import { mediaElementOf } from "../media/mediaPlayback";
import { uploadMediaCardFile, type MediaUploadContext } from "../media/mediaUploads";
import type { MediaShape } from "../shapes/reelmarkShapeTypes";
import { placeBesideShape, revealShapes } from "./besideShapes";
import { errorText } from "./paletteFromImage";

const SLOT = { w: 300, h: 169 };
const HAVE_CURRENT_DATA = 2;

export const CAPTURE_FAILED = "Could not capture that frame.";

function encodeFrame(video: HTMLVideoElement): Promise<Blob> {
  if (!video.videoWidth || !video.videoHeight || video.readyState < HAVE_CURRENT_DATA)
    return Promise.reject(new Error("That video frame is not ready yet."));
  const { canvas, context } = drawingSurface(fitLongestSide({ width: video.videoWidth, height: video.videoHeight }, FRAME_EDGE));
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = "high";
  context.drawImage(video, 0, 0, canvas.width, canvas.height);
  const encoded = new Promise<Blob>((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("The captured frame could not be encoded."))), "image/webp", 0.9),
  );
  return withTimeout(encoded, STEP_MS, "encoding that frame");
}

function once(video: HTMLVideoElement, success: string, failure: string, message: string, step: string): Promise<void> {
  return withTimeout(
    new Promise<void>((resolve, reject) => {
      video.addEventListener(success, () => resolve(), { once: true });
      video.addEventListener(failure, () => reject(new Error(message)), { once: true });
    }),
    STEP_MS,
    step,
  );
}

async function decodeFrameAt(url: string, time: number): Promise<Blob> {
  const address = URL.createObjectURL(await downloadMedia(url));
  const video = document.createElement("video");
  try {
    video.muted = true;
    video.playsInline = true;
    video.preload = "auto";
    const loaded = once(video, "loadeddata", "error", "That video could not be decoded.", "loading that video");
    video.src = address;
    await loaded;
    const at = Number.isFinite(video.duration) ? Math.min(Math.max(0, time), Math.max(0, video.duration - 0.001)) : 0;
    if (Math.abs(video.currentTime - at) > 0.001) {
      const seeked = once(video, "seeked", "error", "That video could not be seeked.", "seeking that video");
      video.currentTime = at;
      await seeked;
    }
    if (!video.videoWidth || !video.videoHeight) throw new Error("That video has no picture.");
    return await encodeFrame(video);
  } finally {
    video.removeAttribute("src");
    video.load();
    URL.revokeObjectURL(address);
  }
}

async function captureFrame(card: MediaShape, url: string): Promise<{ blob: Blob; time: number }> {
  const video = mediaElementOf(card.id) as HTMLVideoElement | null;
  if (!video) return { blob: await decodeFrameAt(url, 0), time: 0 };
  const time = video.currentTime;
  try {
    return { blob: await encodeFrame(video), time };
  } catch {
    // A player that is not loaded, or one whose picture may not be read back, is decoded anew.
    return { blob: await decodeFrameAt(url, time), time };
  }
}

/** Captures a video card's current frame as a picture beside it; its id, or null. */
export async function captureVideoFrame(editor: Editor, card: MediaShape, context: MediaUploadContext): Promise<TLShapeId | null> {
  const url = toSyncWorkerAssetUrl(card.props.url);
  if (editor.getIsReadonly() || card.props.kind !== "video" || !url) return null;
  let captured;
  try {
    captured = await captureFrame(card, url);
  } catch (error) {
    toast.error(errorText(error, CAPTURE_FAILED));
    return null;
  }
  if (editor.getIsReadonly() || !editor.getShape(card.id)) return null;
  const slot = placeBesideShape(editor, card.id, SLOT.w, SLOT.h);
  if (!slot) return null;
  const type = captured.blob.type || "image/png";
  const file = new File([captured.blob], frameFileName(card.props.title, captured.time, type), { type });
  editor.markHistoryStoppingPoint("capture frame");
  // The upload reports its own failure and takes its card away again.
  const id = await uploadMediaCardFile(editor, file, context, { x: slot.x + SLOT.w / 2, y: slot.y + SLOT.h / 2 });
  if (!id || !editor.getShape(id)) return null;
  editor.setCurrentTool("select");
  editor.select(id);
  revealShapes(editor, [id]);
  return id;
}
