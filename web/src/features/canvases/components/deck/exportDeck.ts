// The slides editor's export: every slide rendered in order, then written as one PDF, one
// PowerPoint file or one PNG per slide.
import { toast } from "sonner";
import type { Editor, TLShape, TLShapeId } from "tldraw";

import { saveFile } from "@/lib/desktop/saveFile";

import { exportBaseName, exportedNotice } from "../../model/pptx/deckExportNames";
import { PPTX_TYPE, writeDeckPdf, writeDeckPptx, type SlidePage } from "./deckWriters";

export type DeckExportFormat = "pdf" | "pptx" | "png";

export const DECK_EXPORT_FORMATS: readonly { id: DeckExportFormat; label: string }[] = [
  { id: "pdf", label: "Export as PDF" },
  { id: "pptx", label: "Export as PowerPoint (.pptx)" },
  { id: "png", label: "Export as PNG (all slides)" },
];

export const isDeckExportFormat = (id: string): id is DeckExportFormat => DECK_EXPORT_FORMATS.some((format) => format.id === id);

const EXPORT_SCALE = 2;
const PNG_SPACING_MS = 150;

const pause = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

const slideName = (slide: TLShape) => (slide.props as { name?: string }).name ?? "";

/** Each slide with its contents as a picture, in the order given; slides that render to nothing are left out. */
export async function rasterizeSlides(editor: Editor, slides: readonly TLShape[]): Promise<SlidePage[]> {
  const pages: SlidePage[] = [];
  for (const slide of slides) {
    const bounds = editor.getShapePageBounds(slide);
    if (!bounds) {
      console.warn("[TldrawSlidesEditor.rasterizeSlides] no bounds for slide", slide.id);
      continue;
    }
    const shapeIds = editor.getShapeAndDescendantIds([slide.id]);
    const { blob } = await editor.toImage([...shapeIds], {
      format: "png",
      background: true,
      darkMode: false,
      padding: 0,
      bounds,
      scale: EXPORT_SCALE,
      pixelRatio: 1,
    });
    if (blob.size === 0) {
      console.warn("[TldrawSlidesEditor.rasterizeSlides] empty blob for slide", { bounds, shapeCount: shapeIds.size, byteSize: blob.size });
    } else {
      pages.push({ image: blob, width: bounds.w, height: bounds.h, name: slideName(slide) });
    }
    await pause(0);
  }
  return pages;
}

async function savePages(pages: readonly SlidePage[], format: DeckExportFormat, base: string, title: string): Promise<void> {
  if (format === "pdf") {
    await saveFile(await writeDeckPdf(pages), `${base}.pdf`, "application/pdf");
  } else if (format === "pptx") {
    await saveFile(await writeDeckPptx(pages, title), `${base}.pptx`, PPTX_TYPE);
  } else {
    for (const [i, page] of pages.entries()) {
      if (i > 0) await pause(PNG_SPACING_MS);
      await saveFile(page.image, `${base}-${i + 1}.png`, "image/png");
    }
  }
}

/** Exports the slides (their ids in slide order) of the document with this title. */
export async function exportDeck(editor: Editor, slideIds: readonly string[], title: string, format: DeckExportFormat): Promise<void> {
  const slides = slideIds.map((id) => editor.getShape(id as TLShapeId)).filter((slide): slide is TLShape => slide !== undefined);
  if (slides.length === 0) return void toast.error("No slides to export.");
  try {
    const pages = await rasterizeSlides(editor, slides);
    if (pages.length === 0) return void toast.error("Slide rasterisation produced no pages.");
    await savePages(pages, format, exportBaseName(title), title.trim() || "slides");
    toast.success(exportedNotice(slides.length));
  } catch (error) {
    console.error("[TldrawSlidesEditor.export]", error);
    toast.error("Export failed.");
  }
}
