// The picture chips of the media and image islands: a palette from a picture, and a still of
// the frame a video shows.
import { useState } from "react";
import { toast } from "sonner";
import { useEditor, useValue } from "tldraw";

import { useCanvasContext } from "../CanvasContext";
import { CAPTURE_FAILED, captureVideoFrame } from "../palette/captureVideoFrame";
import { canMakePalette, errorText, extractPaletteFromImage, isImageLike, PALETTE_READ_FAILED } from "../palette/paletteFromImage";
import type { MediaShape } from "../shapes/reelmarkShapeTypes";
import { IslandChip, IslandDivider } from "./islandParts";

function useRunning(run: () => Promise<unknown>, failure: string) {
  const [running, setRunning] = useState(false);
  const start = () => {
    if (running) return;
    setRunning(true);
    run()
      .catch((error: unknown) => toast.error(errorText(error, failure)))
      .finally(() => setRunning(false));
  };
  return [running, start] as const;
}

/** "Palette" for the one selected picture on a writable canvas; `divided` sets it off from what follows. */
export function PaletteChip({ divided = false }: { divided?: boolean }) {
  const editor = useEditor();
  const shape = useValue("selected picture", () => editor.getOnlySelectedShape(), [editor]);
  const shown = useValue("palette possible", () => !editor.getIsReadonly() && canMakePalette(editor), [editor]);
  const [running, start] = useRunning(() => extractPaletteFromImage(editor, shape!.id), PALETTE_READ_FAILED);
  if (!shape || !shown || !isImageLike(shape)) return null;
  return (
    <>
      <IslandChip label={running ? "Reading colours" : "Palette"} disabled={running} onClick={start} />
      {divided ? <IslandDivider /> : null}
    </>
  );
}

/** "Capture frame" for the one selected video card. */
export function CaptureFrameChip() {
  const editor = useEditor();
  const card = useValue("selected video", () => editor.getOnlySelectedShape() as MediaShape | null, [editor]);
  const { projectId, documentId } = useCanvasContext();
  const [running, start] = useRunning(() => captureVideoFrame(editor, card!, { projectId, documentId }), CAPTURE_FAILED);
  if (!card || card.type !== "reelmark-media") return null;
  return <IslandChip label={running ? "Capturing frame" : "Capture frame"} filled={false} disabled={running} onClick={start} />;
}
