// The second half of a PowerPoint import, in the slides editor: the first writable open lays the
// stored deck out on the canvas, then clears it from the document. The deck comes from this page's
// import job when it started the import, else from the document's content. The canvas itself
// records that the deck was laid out, so a collaborator who opened the document from an older
// copy of its content only clears the pending deck instead of laying it out a second time.
import { useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { toast } from "sonner";
import type { Editor } from "tldraw";

import { updateDocumentContent } from "@/features/rich-docs/data/documents";

import { attachImportJob, completeImportJob, reportApplyProgress, useImportJob } from "../../data/pptxImportJobs";
import { isDeckFrameId } from "../../model/pptx/deckRecords";
import type { DeckDescriptor } from "../../model/pptx/deckModel";
import { pendingDeckOf, isStrandedImport } from "../../model/pptx/deckDescriptor";
import { applyDeckToCanvas, isDeckApplied, slidesOnPage } from "../deck/applyDeckToCanvas";
import { ImportProgressOverlay, type ImportOverlayState } from "../deck/ImportProgressOverlay";
import { SLIDE_LIST_COVER_PX, zoomToSlide } from "./slideCamera";
import { ensureFirstSlide, slideBounds } from "./slideShapes";

const SUCCESS_SHOWN_MS = 1_400;
export const INCOMPLETE_IMPORT = "Some slides may not have imported completely.";
export const STRANDED_IMPORT = "The slides import did not finish. Import the file again.";

export const downgradedNotice = (count: number) =>
  `${count} ${count === 1 ? "element" : "elements"} could not be imported and became placeholders.`;

export const contentProgress = (done: number, total: number) => Math.min(99, 5 + Math.round((done / Math.max(1, total)) * 94));

const clearContent = (documentId: string) =>
  updateDocumentContent(documentId, {}).catch((error: unknown) =>
    console.warn("[pptxImport] the pending deck could not be cleared", error),
  );

export interface DeckImportTarget {
  editor: Editor | null;
  documentId: string;
  /** The document's content as the page read it at open. */
  content: unknown;
  isReadonly: boolean;
  /** Called with the first slide of an applied deck, which becomes current. */
  onApplied(firstSlideId: string): void;
}

export interface DeckImportView {
  /** The import overlay, or null while none is shown. */
  overlay: ReactNode | null;
  /** True while the deck is being laid out: the canvas stays read-only meanwhile. */
  applying: boolean;
}

export function useDeckImport({ editor, documentId, content, isReadonly, onApplied }: DeckImportTarget): DeckImportView {
  const job = useImportJob(documentId);
  const [local, setLocal] = useState<ImportOverlayState | null>(null);
  const [applying, setApplying] = useState(false);
  const [dismissed, setDismissed] = useState(false);
  const started = useRef<Editor | null>(null);
  const strandedChecked = useRef<Editor | null>(null);
  const dismissTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const storedDeck = useMemo(() => pendingDeckOf(content), [content]);
  const latest = useRef({ content, storedDeck, onApplied });
  latest.current = { content, storedDeck, onApplied };

  useEffect(() => attachImportJob(documentId), [documentId]);
  useEffect(() => () => clearTimeout(dismissTimer.current), []);

  const jobPhase = job?.phase ?? null;
  const jobDeck = job?.phase === "ready" ? (job.descriptor ?? null) : null;
  const hasJob = job !== null;

  useEffect(() => {
    if (!editor || isReadonly || started.current === editor) return;
    const deck: DeckDescriptor | null = hasJob ? jobDeck : latest.current.storedDeck;
    if (!deck) {
      if (!hasJob && strandedChecked.current !== editor && isStrandedImport(latest.current.content)) {
        strandedChecked.current = editor;
        toast.warning(STRANDED_IMPORT);
        void clearContent(documentId);
        const first = ensureFirstSlide(editor);
        if (first) latest.current.onApplied(first);
      }
      return;
    }
    started.current = editor;
    const jobDriven = hasJob;

    if (isDeckApplied(editor)) {
      if (jobDriven) completeImportJob(documentId);
      setDismissed(true);
      void clearContent(documentId);
      return;
    }

    void (async () => {
      setApplying(true);
      if (!jobDriven) setLocal({ progress: contentProgress(0, deck.totalShapes), done: false });
      try {
        const result = await applyDeckToCanvas(editor, deck, (done, total) => {
          if (jobDriven) reportApplyProgress(documentId, done, total);
          else setLocal({ progress: contentProgress(done, total), done: false });
        });
        if (result.aborted) return;
        if (result.firstSlideId) {
          latest.current.onApplied(result.firstSlideId);
          const bounds = slideBounds(editor, result.firstSlideId);
          // The slide list comes back as the import's overlay goes.
          if (bounds) zoomToSlide(editor, bounds, 0, SLIDE_LIST_COVER_PX);
        }
        void clearContent(documentId);
        if (jobDriven) completeImportJob(documentId);
        setLocal({ progress: 100, done: true });
        dismissTimer.current = setTimeout(() => setDismissed(true), SUCCESS_SHOWN_MS);
        if (result.downgraded > 0) toast.info(downgradedNotice(result.downgraded));
        const deckSlides = slidesOnPage(editor).filter((slide) => isDeckFrameId(slide.id)).length;
        if (deckSlides < Math.max(1, deck.slides.length) || result.created + result.downgraded < result.expected) {
          toast.warning(INCOMPLETE_IMPORT);
        }
      } finally {
        if (!editor.isDisposed) setApplying(false);
      }
    })();
  }, [editor, isReadonly, documentId, hasJob, jobDeck]);

  const fromJob = job && jobPhase !== "error" ? { progress: job.progress, done: jobPhase === "success" } : null;
  const waiting = !hasJob && storedDeck !== null ? { progress: 4, done: false } : null;
  const shown = isReadonly || dismissed ? null : (local ?? fromJob ?? waiting);
  return { overlay: shown ? <ImportProgressOverlay {...shown} /> : null, applying };
}
