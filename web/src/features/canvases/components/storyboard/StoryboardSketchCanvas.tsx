// The storyboard editor's canvas: a local canvas of its own (nothing is synchronised), set up like
// every canvas, opened on the saved sketch or a new frame, with the shot's existing picture
// placed as a background when there is nothing drawn yet.
import "tldraw/tldraw.css";

import { useEffect, useState } from "react";
import { Tldraw, type Editor } from "tldraw";

import { useThemePreference } from "@/lib/appearance/ThemePreference";
import { CANVAS_LICENSE_KEY } from "@/lib/deployment/buildSettings";

import { attachCanvasDiagnostics } from "../../data/diagnostics/attachCanvasDiagnostics";
import { canvasAssetUrls } from "../canvasAssetUrls";
import { CanvasChromeOverlay } from "../CanvasChromeOverlay";
import { CanvasContextProvider } from "../CanvasContext";
import {
  CANVAS_KIT_OPTIONS,
  CANVAS_MAX_ASSET_BYTES,
  CANVAS_EXTRA_TOOLS,
  CANVAS_TOOL_OVERRIDES,
  CANVAS_UI_COMPONENTS,
  MARK_SELECTION_STYLE,
} from "../canvasKitSettings";
import { enforceSnapMode } from "../canvasSnapping";
import { configureCanvasEditor } from "../configureCanvasEditor";
import { allShapeUtils } from "../shapes/canvasShapeUtils";
import { exposeEditorForTests } from "../testHook";
import { ensureStoryboardFrame, holdCameraOnFrame, loadSavedSketch, placeExistingPicture, sketchShapes } from "./storyboardCanvas";

export interface StoryboardSketchCanvasProps {
  shotId: string;
  projectId: string;
  shotLabel: string;
  initialImageUrl: string | null;
  /** The saved sketch, known before the canvas mounts. */
  snapshot: unknown;
  onEditor: (editor: Editor | null) => void;
  /** The existing picture could not be placed: editing must not overwrite it. */
  onBlocked: () => void;
}

function openSketch(editor: Editor, { shotLabel, initialImageUrl, snapshot, onBlocked }: StoryboardSketchCanvasProps): () => void {
  const loaded = loadSavedSketch(editor, snapshot);
  const frame = ensureStoryboardFrame(editor, shotLabel);
  if (initialImageUrl && (!loaded || sketchShapes(editor).length === 0)) {
    placeExistingPicture(editor, initialImageUrl, frame).catch(() => {
      if (!editor.isDisposed) onBlocked();
    });
  }
  return holdCameraOnFrame(editor);
}

export function StoryboardSketchCanvas(props: StoryboardSketchCanvasProps) {
  const { shotId, projectId, onEditor } = props;
  const { theme } = useThemePreference();
  const [editor, setEditor] = useState<Editor | null>(null);
  useEffect(() => (editor ? enforceSnapMode(editor) : undefined), [editor]);
  useEffect(() => onEditor(editor), [editor, onEditor]);

  return (
    <CanvasContextProvider value={{ documentId: `shot-storyboard-${shotId}`, projectId, mode: "storyboard", hideComments: true }}>
      <div data-rk-canvas="storyboard" className="relative h-full min-h-0 w-full">
        <style>{MARK_SELECTION_STYLE}</style>
        <Tldraw
          components={CANVAS_UI_COMPONENTS}
          overrides={CANVAS_TOOL_OVERRIDES}
          tools={CANVAS_EXTRA_TOOLS}
          shapeUtils={allShapeUtils}
          colorScheme={theme}
          options={CANVAS_KIT_OPTIONS}
          maxAssetSize={CANVAS_MAX_ASSET_BYTES}
          assetUrls={canvasAssetUrls}
          licenseKey={CANVAS_LICENSE_KEY}
          onMount={(mounted) => {
            configureCanvasEditor(mounted);
            attachCanvasDiagnostics(mounted, "storyboard");
            const releaseCamera = openSketch(mounted, props);
            setEditor(mounted);
            const unexpose = exposeEditorForTests(mounted);
            return () => {
              releaseCamera();
              unexpose();
              setEditor((current) => (current === mounted ? null : current));
            };
          }}
        >
          <CanvasChromeOverlay />
        </Tldraw>
      </div>
    </CanvasContextProvider>
  );
}
