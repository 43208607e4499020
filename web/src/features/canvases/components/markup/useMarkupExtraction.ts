// "Convert markup into shot list": the marked pages go to the extractor, its proposals to the
// review dialog, and the chosen rows become shots. One run at a time; every failure ends the
// run with the reason and leaves nothing half done on the canvas.
import { useCallback, useState } from "react";
import { toast } from "sonner";
import type { Editor } from "tldraw";

import { useShotlistVersion } from "@/features/shotlist/data/useShotlistVersion";

import { createMarkupShots } from "../../data/markup/createMarkupShots";
import { extractMarkupShots } from "../../data/markup/extractMarkupShots";
import { IDLE, type ExtractionState } from "../../model/markup/extractionState";
import type { LegendEntry } from "../../model/markup/markupLegend";
import { countWord, MAX_PAGES_PER_RUN, toReviewRows, type ReviewRow } from "../../model/markup/markupShots";
import { captureMarkedPages } from "./annotatedPages";
import { pdfPageShapes } from "../pdf/pdfPageRecords";

const NO_MARKS = "No annotations detected.";

export function useMarkupExtraction(editor: Editor | null, projectId: string, legend: readonly LegendEntry[]) {
  const [state, setState] = useState<ExtractionState>(IDLE);
  const { activeVersion } = useShotlistVersion(projectId || null);

  const generate = useCallback(async () => {
    if (!editor) return;
    const total = pdfPageShapes(editor).length;
    if (total === 0) {
      toast.error("No pages to analyse.");
      return;
    }
    try {
      setState({ kind: "rendering", current: 0, total });
      const images = await captureMarkedPages(editor, (current, count) => setState({ kind: "rendering", current, total: count }));
      if (images.length === 0) {
        toast(NO_MARKS, { description: "Draw shot marks on the script before converting." });
        setState(IDLE);
        return;
      }
      if (images.length > MAX_PAGES_PER_RUN)
        toast(`Analysing the first ${MAX_PAGES_PER_RUN} annotated pages.`, {
          description: `${images.length} pages have marks; the extractor reads up to ${MAX_PAGES_PER_RUN} per run.`,
        });
      setState({ kind: "calling" });
      const shots = toReviewRows(
        await extractMarkupShots({
          projectId,
          pages: images.slice(0, MAX_PAGES_PER_RUN),
          legend: legend.map(({ color, label }) => ({ color, label })),
        }),
      );
      if (shots.length === 0) {
        toast(NO_MARKS, { description: "Try adding more visible marks before generating again." });
        setState(IDLE);
        return;
      }
      setState({ kind: "review", shots });
    } catch (error) {
      console.error("[TldrawMarkupEditor.generate]", error);
      toast.error(error instanceof Error && error.message ? error.message : "Could not analyse markup.");
      setState(IDLE);
    }
  }, [editor, projectId, legend]);

  const create = useCallback(
    async (rows: ReviewRow[]) => {
      if (!projectId) {
        toast.error("Markup is not linked to a project; cannot create shots.");
        setState(IDLE);
        return;
      }
      if (!activeVersion?.id) {
        toast.error("No active shotlist version found.");
        setState(IDLE);
        return;
      }
      setState({ kind: "creating", current: 0, total: rows.length });
      try {
        const created = await createMarkupShots(projectId, rows, (current, count) => setState({ kind: "creating", current, total: count }));
        toast.success(`Created ${countWord(created, "shot", "shots")} from markup.`);
      } catch (error) {
        console.error("[TldrawMarkupEditor] create shots", error);
        toast.error(error instanceof Error && error.message ? error.message : "Could not create shots.");
      } finally {
        setState(IDLE);
      }
    },
    [projectId, activeVersion?.id],
  );

  const cancel = useCallback(() => setState(IDLE), []);
  return { state, generate, create, cancel };
}
