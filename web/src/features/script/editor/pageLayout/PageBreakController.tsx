// Keeps the page breaks drawn in the script up to date and reports the page count. It renders
// nothing: the page layout runs at most once a frame, after a change of the page's width, of its
// fonts or of its blocks, and after a pause in typing; the decorations are only applied again
// when they would differ from those shown.
import type { Editor } from "@tiptap/core";
import { useEffect, useRef } from "react";

import { computePageBands } from "../../layout/pageBands";
import type { PageSize } from "../../model/pagination/pageLayout";
import { PAGE_BREAK_SPACER_CLASS, PAGE_FOLD_CLASS, shownPageBreakSpacers } from "./pageBreakSpacers";
import { classifyMutations } from "./pageMutations";
import { spacerSignature, spacersFromBands } from "./spacersFromBands";

const TYPING_PAUSE_MS = 120;

export interface PageBreakControllerProps {
  editorElement: HTMLElement;
  pageSize: PageSize;
  zoom: number;
  editor: Editor;
  includeContd: boolean;
  includeContinuedScenes: boolean;
  onPageCountChange?: (pages: number) => void;
}

export function PageBreakController({
  editorElement,
  pageSize,
  zoom,
  editor,
  includeContd,
  includeContinuedScenes,
  onPageCountChange,
}: PageBreakControllerProps) {
  const onCount = useRef(onPageCountChange);
  onCount.current = onPageCountChange;

  useEffect(() => {
    let frame = 0;
    let typing: ReturnType<typeof setTimeout> | undefined;
    let lastCount: number | null = null;
    const widths = new WeakMap<Element, number>();

    const layOut = () => {
      frame = 0;
      if (editor.isDestroyed) return;
      const bands = computePageBands(editor.view.dom, pageSize, { includeContd, includeContinuedScenes });
      if (bands.length > 0 && bands.length !== lastCount) {
        lastCount = bands.length;
        onCount.current?.(bands.length);
      }
      const spacers = spacersFromBands(editor.view, bands);
      // The marks shown have moved along with the edits since they were applied; only a list that
      // differs from them is applied again.
      const signature = spacerSignature(spacers);
      const shown = editorElement.querySelectorAll(`.${PAGE_BREAK_SPACER_CLASS}, .${PAGE_FOLD_CLASS}`).length;
      if (signature === spacerSignature(shownPageBreakSpacers(editor.state)) && shown === spacers.length) return;
      editor.commands.setPageBreakSpacers(spacers);
    };
    const schedule = () => {
      if (!frame) frame = requestAnimationFrame(layOut);
    };
    // Only a new width wraps the lines anew; the page grows and shrinks with its blocks and with
    // the bands drawn between pages, which the mutations and the layout itself account for.
    const onResize = (entries: ResizeObserverEntry[]) => {
      let widthChanged = false;
      for (const { target, contentRect } of entries) {
        if (widths.get(target) !== contentRect.width) widthChanged = true;
        widths.set(target, contentRect.width);
      }
      if (widthChanged) schedule();
    };
    const onMutations = (records: MutationRecord[]) => {
      const change = classifyMutations(records);
      if (change === "structure") {
        clearTimeout(typing);
        schedule();
      } else if (change === "text") {
        clearTimeout(typing);
        typing = setTimeout(schedule, TYPING_PAUSE_MS);
      }
    };

    const sizes = new ResizeObserver(onResize);
    sizes.observe(editorElement);
    if (editorElement.parentElement) sizes.observe(editorElement.parentElement);
    const mutations = new MutationObserver(onMutations);
    mutations.observe(editor.view.dom, { childList: true, subtree: true, characterData: true });
    // A font that arrives late wraps the lines anew without changing the page's width.
    const fonts = editorElement.ownerDocument.fonts;
    fonts?.addEventListener("loadingdone", schedule);
    schedule();
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(typing);
      sizes.disconnect();
      mutations.disconnect();
      fonts?.removeEventListener("loadingdone", schedule);
    };
  }, [editor, editorElement, pageSize, zoom, includeContd, includeContinuedScenes]);

  useEffect(
    () => () => {
      if (!editor.isDestroyed) editor.commands.setPageBreakSpacers([]);
    },
    [editor],
  );

  return null;
}
