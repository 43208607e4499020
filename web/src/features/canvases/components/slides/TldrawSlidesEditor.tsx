// Opens a slides document on the canvas kit: every slide a 1920 x 1080 frame, laid out left to
// right, with the slide list, the presentation bar, presentation mode (the camera held on one
// slide) and the full-screen presenter. Like every canvas, its content lives only in the room.
import "tldraw/tldraw.css";

import { useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import { useSearchParams } from "react-router-dom";
import { Tldraw, useValue, type Editor } from "tldraw";

import { useShareActions } from "@/features/collaboration/share/shareActions";
import { useThemePreference } from "@/lib/appearance/ThemePreference";

import { isImportPending, type DocumentContent } from "../../model/slides/pendingImport";
import { steppedIndex } from "../../model/slides/slideOrder";
import { getImportJob } from "../../data/pptxImportJobs";
import { attachCanvasDiagnostics } from "../../data/diagnostics/attachCanvasDiagnostics";
import { commentAccessFromSync, useTldrawSync, type GuestConfig } from "../../data/useTldrawSync";
import { CanvasChromeOverlay } from "../CanvasChromeOverlay";
import { CanvasContextProvider } from "../CanvasContext";
import { CANVAS_UI_COMPONENTS, MARK_SELECTION_STYLE } from "../canvasKitSettings";
import { enforceSnapMode } from "../canvasSnapping";
import { collaboratorCursorOverlays, useSeedLocalPointer } from "../collaboratorCursor";
import { configureCanvasEditor } from "../configureCanvasEditor";
import { useReadonlyRule } from "../readonlyRule";
import { DECK_EXPORT_FORMATS, exportDeck, isDeckExportFormat } from "../deck/exportDeck";
import { SYNCED_CANVAS_KIT_PROPS } from "../syncedCanvasKitProps";
import { exposeEditorForTests } from "../testHook";
import { scheduleThumbnails } from "../thumbnailScheduler";
import { PresentationBar } from "./PresentationBar";
import { PresenterLetterbox } from "./PresenterLetterbox";
import { PresenterOverlay } from "./PresenterOverlay";
import { PRESENTER_STYLE } from "./presenterStyles";
import { SLIDE_LIST_COVER_PX, SLIDE_ZOOM_MS, zoomToSlide } from "./slideCamera";
import { addSlide, ensureFirstSlide, readSlides, slideBounds } from "./slideShapes";
import { SlidesPanel } from "./SlidesPanel";
import { useDeckImport } from "./useDeckImport";
import { usePresentation } from "./usePresentation";
import { usePresenter } from "./usePresenter";

const NO_TOOLBAR = { ...CANVAS_UI_COMPONENTS, Toolbar: null };
const THUMBNAIL_TIMING = { delayMs: 3000, mode: "first-slide" } as const;

export interface TldrawSlidesEditorProps {
  documentId: string;
  projectId: string;
  documentTitle: string;
  initialContent: DocumentContent | null;
  onThumbnail: (blob: Blob) => void;
  isReadonly?: boolean;
  guestConfig?: GuestConfig;
}

export function TldrawSlidesEditor({
  documentId,
  projectId,
  documentTitle,
  initialContent,
  onThumbnail,
  isReadonly = false,
  guestConfig,
}: TldrawSlidesEditorProps) {
  const sync = useTldrawSync(documentId, "slides", guestConfig, projectId);
  const [editor, setEditor] = useState<Editor | null>(null);
  const { theme } = useThemePreference();
  const container = useRef<HTMLDivElement>(null);
  const latestThumbnail = useRef(onThumbnail);
  latestThumbnail.current = onThumbnail;

  const slides = useValue("slides", () => (editor ? readSlides(editor) : []), [editor]);
  // What the slide list hides of the canvas; it follows whether the list is shown, set below.
  const [listCover, setListCover] = useState(SLIDE_LIST_COVER_PX);
  const deck = usePresentation(editor, slides, listCover);
  const { presenting, enter, exit } = usePresenter(editor, container, { slides, ...deck });
  const deckImport = useDeckImport({
    editor,
    documentId,
    content: initialContent,
    isReadonly,
    onApplied: deck.setCurrentSlideId,
  });
  const importShown = deckImport.overlay !== null;
  const editingChrome = !presenting && !importShown;
  useLayoutEffect(() => setListCover(editingChrome ? SLIDE_LIST_COVER_PX : 0), [editingChrome]);

  useReadonlyRule(editor, isReadonly || presenting || deckImport.applying);
  useSeedLocalPointer(editor);
  useEffect(() => (editor ? enforceSnapMode(editor) : undefined), [editor]);
  useEffect(
    () => (editor && !isReadonly ? scheduleThumbnails(editor, () => latestThumbnail.current, THUMBNAIL_TIMING) : undefined),
    [editor, isReadonly],
  );

  // A presentation link starts the show once per editor, as soon as there is a slide to show.
  const [params] = useSearchParams();
  const wantsShow = params.get("mode") === "present";
  const showStarted = useRef(false);
  useEffect(() => {
    if (!wantsShow || showStarted.current || !editor || slides.length === 0) return;
    showStarted.current = true;
    enter();
  }, [wantsShow, editor, slides.length, enter]);

  const { setActions } = useShareActions();
  useEffect(() => {
    if (isReadonly || !documentTitle) return;
    setActions({
      documentShareConfig: { documentId, projectId: projectId || null, documentTitle },
      shareLabel: "Share",
      exportFormats: DECK_EXPORT_FORMATS,
      onExportFormat: (format) =>
        editor && isDeckExportFormat(format)
          ? exportDeck(
              editor,
              readSlides(editor).map((slide) => slide.id),
              documentTitle,
              format,
            )
          : undefined,
      presentationLinkSuffix: "?mode=present",
    });
    return () => setActions({});
  }, [isReadonly, documentTitle, documentId, projectId, editor, setActions]);

  const contentAtOpen = useRef(initialContent);
  const onMount = (mounted: Editor) => {
    if (isReadonly) mounted.updateInstanceState({ isReadonly: true });
    configureCanvasEditor(mounted);
    attachCanvasDiagnostics(mounted, "slides");
    setEditor(mounted);
    const existing = readSlides(mounted)[0]?.id ?? null;
    const pending = isImportPending(contentAtOpen.current, getImportJob(documentId)?.phase ?? null);
    const created = existing === null && !isReadonly && !pending ? ensureFirstSlide(mounted) : null;
    const first = existing ?? created;
    if (first) deck.setCurrentSlideId(first);
    // The document opens on its first slide, not wherever the empty camera happens to look.
    const bounds = slideBounds(mounted, first);
    if (bounds) zoomToSlide(mounted, bounds, 0, listCover);
    const unexpose = exposeEditorForTests(mounted);
    return () => {
      unexpose();
      setEditor((current) => (current === mounted ? null : current));
    };
  };

  const showToSlide = (id: string, zoom: boolean) => {
    deck.setCurrentSlideId(id);
    if (!editor || !zoom) return;
    editor.selectNone();
    const bounds = slideBounds(editor, id);
    if (bounds) zoomToSlide(editor, bounds, SLIDE_ZOOM_MS, listCover);
  };
  const onAddSlide = () => {
    if (!editor || editor.getIsReadonly()) return;
    showToSlide(addSlide(editor), true);
  };

  const context = useMemo(
    () => ({ documentId, projectId, mode: "slides" as const, hideComments: presenting, commentAccess: commentAccessFromSync(sync) }),
    [documentId, projectId, presenting, sync],
  );

  return (
    <CanvasContextProvider value={context}>
      <div
        ref={container}
        data-rk-canvas="slides"
        className={`relative h-full min-h-0 w-full flex-1 ${presenting ? "reelmark-presenter-lock bg-black" : ""}`}
        onContextMenu={presenting ? (event) => event.preventDefault() : undefined}
      >
        <style>{MARK_SELECTION_STYLE + PRESENTER_STYLE}</style>
        <Tldraw
          store={sync}
          components={presenting || isReadonly ? NO_TOOLBAR : CANVAS_UI_COMPONENTS}
          overlayUtils={collaboratorCursorOverlays}
          colorScheme={theme}
          {...SYNCED_CANVAS_KIT_PROPS}
          onMount={onMount}
        >
          <CanvasChromeOverlay hideAll={presenting || importShown} />
          {editingChrome ? (
            <SlidesPanel
              isReadonly={isReadonly}
              currentSlideId={deck.currentSlideId}
              onSelectSlide={(id) => showToSlide(id, false)}
              onActivateSlide={(id) => showToSlide(id, true)}
              onAddSlide={onAddSlide}
            />
          ) : null}
          {editingChrome ? (
            <PresentationBar
              current={deck.currentIndex}
              total={slides.length}
              presentation={deck.presentation}
              onPrev={() => deck.goToSlide(steppedIndex(deck.currentIndex, slides.length, -1))}
              onNext={() => deck.goToSlide(steppedIndex(deck.currentIndex, slides.length, 1))}
              onTogglePresentation={() => deck.setPresentation(!deck.presentation)}
              aboveToolbar={!isReadonly}
            />
          ) : null}
        </Tldraw>
        {presenting && editor ? (
          <>
            <PresenterLetterbox editor={editor} slideId={deck.currentSlideId} containerRef={container} />
            <PresenterOverlay
              current={deck.currentIndex}
              total={slides.length}
              onPrev={() => deck.goToSlide(deck.currentIndex - 1)}
              onNext={() => deck.goToSlide(deck.currentIndex + 1)}
              onExit={exit}
            />
          </>
        ) : null}
        {editingChrome && !isReadonly ? (
          <button
            type="button"
            onClick={enter}
            className="absolute right-3 top-3 z-[300] rounded-md bg-[var(--accent)] px-3 py-1.5 text-sm font-medium text-[var(--accent-text)] shadow"
          >
            Present
          </button>
        ) : null}
        {deckImport.overlay}
        {isReadonly && !presenting ? (
          <div className="pointer-events-none absolute right-3 top-3 z-[300] rounded-full bg-[var(--bg-elevated)] px-3 py-1 text-xs font-medium text-[var(--text-sec)] shadow">
            View only
          </div>
        ) : null}
      </div>
    </CanvasContextProvider>
  );
}
