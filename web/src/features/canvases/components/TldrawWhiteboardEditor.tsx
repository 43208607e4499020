// Opens one whiteboard or diagram document on the canvas kit: its live room, the shared canvas
// set-up, read-only use, the first fit, thumbnails for the caller and the board's PDF export.
// The canvas lives only in the room; the document row is never read or written here.
import "tldraw/tldraw.css";

import { useEffect, useRef, useState } from "react";
import { Tldraw, type Editor } from "tldraw";

import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { useShareActions } from "@/features/collaboration/share/shareActions";
import { toBrandData } from "@/features/hub/model/brandData";
import { useThemePreference } from "@/lib/appearance/ThemePreference";

import { commentAccessFromSync, useTldrawSync, type GuestConfig } from "../data/useTldrawSync";
import { attachCanvasDiagnostics } from "../data/diagnostics/attachCanvasDiagnostics";
import {
  installDomEventCounters,
  installErrorTrap,
  installNavTracer,
  logElementSizeChain,
  logStoreProbe,
  nextDiagId,
  wbDiagLog,
} from "../data/diagnostics/wbSyncDiag";
import { exportBoardPdf } from "./boardPdfExport";
import { CanvasChromeOverlay } from "./CanvasChromeOverlay";
import { CanvasContextProvider } from "./CanvasContext";
import { CANVAS_UI_COMPONENTS, MARK_SELECTION_STYLE } from "./canvasKitSettings";
import { enforceSnapMode } from "./canvasSnapping";
import { collaboratorCursorOverlays, useSeedLocalPointer } from "./collaboratorCursor";
import { configureCanvasEditor } from "./configureCanvasEditor";
import { DiagramScaleBar } from "./DiagramScaleBar";
import { StoryboardDraftBanner } from "./shotCard/StoryboardDraftBanner";
import { DiagramObjects } from "./objects/DiagramObjects";
import { useReadonlyRule } from "./readonlyRule";
import { SYNCED_CANVAS_KIT_PROPS } from "./syncedCanvasKitProps";
import { useFirstFit } from "./useFirstFit";
import { acceptShotDrops } from "./shotlistWidget/shotDrag";
import { scheduleThumbnails } from "./thumbnailScheduler";
import { exposeEditorForTests } from "./testHook";

const READONLY_COMPONENTS = { ...CANVAS_UI_COMPONENTS, Toolbar: null };

export interface TldrawWhiteboardEditorProps {
  documentId: string;
  projectId: string;
  mode: "whiteboard" | "diagram";
  documentType: string;
  onThumbnail: (blob: Blob) => void;
  isReadonly?: boolean;
  guestConfig?: GuestConfig;
  documentTitle: string;
}

export function TldrawWhiteboardEditor({
  documentId,
  projectId,
  mode,
  documentType,
  onThumbnail,
  isReadonly = false,
  guestConfig,
  documentTitle,
}: TldrawWhiteboardEditorProps) {
  const [diagId] = useState(() => nextDiagId("editor"));
  const sync = useTldrawSync(documentId, documentType, guestConfig, projectId);
  const [editor, setEditor] = useState<Editor | null>(null);
  const { theme } = useThemePreference();
  const latestThumbnail = useRef(onThumbnail);
  latestThumbnail.current = onThumbnail;
  const container = useRef<HTMLDivElement>(null);

  wbDiagLog(`editor RENDER ${diagId} doc=${documentId} storeStatus=${sync.status}`);
  useEffect(() => {
    wbDiagLog(`editor MOUNT ${diagId} doc=${documentId}`);
    installDomEventCounters();
    installNavTracer();
    installErrorTrap();
    return () => wbDiagLog(`editor UNMOUNT ${diagId} doc=${documentId}`);
  }, [diagId, documentId]);

  const syncError = sync.status === "error" ? String(sync.error) : "";
  useEffect(() => {
    if (syncError)
      wbDiagLog(
        `[wb-store] sync status=error reason=${syncError} (schema/migration incompatibility or auth failure, never reaches synced-remote)`,
      );
  }, [syncError]);
  useEffect(() => {
    if (sync.status !== "synced-remote") return;
    const frame = requestAnimationFrame(() => {
      logElementSizeChain("synced-remote", container.current);
      logStoreProbe("synced-remote", editor);
    });
    const later = setTimeout(() => {
      logElementSizeChain("synced-remote+700ms", container.current);
      logStoreProbe("synced-remote+700ms", editor);
    }, 700);
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(later);
    };
  }, [sync.status, editor]);

  useReadonlyRule(editor, isReadonly);
  useFirstFit(editor, container);
  useSeedLocalPointer(editor);
  useEffect(() => (editor ? enforceSnapMode(editor) : undefined), [editor]);
  useEffect(() => (editor ? scheduleThumbnails(editor, () => latestThumbnail.current) : undefined), [editor]);
  const latestProjectId = useRef(projectId);
  latestProjectId.current = projectId;
  useEffect(() => (editor ? acceptShotDrops(editor, () => latestProjectId.current) : undefined), [editor]);

  const { data: brand } = useProjectBrand(projectId || null);
  const { setActions } = useShareActions();
  useEffect(() => {
    if (isReadonly || !documentTitle) return;
    setActions({
      documentShareConfig: { documentId, projectId: projectId || null, documentTitle },
      exportLabel: "Export PDF",
      defaultExportOptions: { orientation: "landscape" },
      exportPdfInline: (options) =>
        exportBoardPdf({
          editor,
          title: documentTitle,
          mode,
          projectId,
          brandName: brand?.name,
          brandData: toBrandData(brand),
          orientation: options.orientation === "portrait" ? "portrait" : "landscape",
        }),
    });
    return () => setActions({});
  }, [isReadonly, documentTitle, documentId, projectId, mode, editor, brand, setActions]);

  return (
    <CanvasContextProvider value={{ documentId, projectId, mode, commentAccess: commentAccessFromSync(sync) }}>
      <div ref={container} data-rk-canvas={mode} className="relative h-full min-h-0 w-full flex-1">
        <style>{MARK_SELECTION_STYLE}</style>
        <Tldraw
          store={sync}
          components={isReadonly ? READONLY_COMPONENTS : CANVAS_UI_COMPONENTS}
          overlayUtils={collaboratorCursorOverlays}
          colorScheme={theme}
          {...SYNCED_CANVAS_KIT_PROPS}
          onMount={(mounted) => {
            if (isReadonly) mounted.updateInstanceState({ isReadonly: true });
            configureCanvasEditor(mounted);
            attachCanvasDiagnostics(mounted, mode === "diagram" ? "diagram" : "whiteboard");
            setEditor(mounted);
            const unexpose = exposeEditorForTests(mounted);
            return () => {
              unexpose();
              setEditor((current) => (current === mounted ? null : current));
            };
          }}
        >
          <CanvasChromeOverlay
            extras={
              <>
                {mode === "diagram" ? <DiagramScaleBar /> : null}
                {mode === "diagram" && !isReadonly ? <DiagramObjects /> : null}
                {isReadonly ? null : <StoryboardDraftBanner />}
              </>
            }
          />
        </Tldraw>
        {isReadonly ? (
          <div className="pointer-events-none absolute right-3 top-3 z-[300] rounded-full bg-[var(--surface)] px-3 py-1 text-xs font-medium text-[var(--text-sec)] shadow">
            View only
          </div>
        ) : null}
      </div>
    </CanvasContextProvider>
  );
}
