// Exported decks as files: a PDF of one page per slide, or a PowerPoint file of one picture per
// slide. Each slide is a rendered picture, so the files look like the canvas, not editable shapes.
import { PDFDocument } from "pdf-lib";
import PptxGenJS from "pptxgenjs";

export interface SlidePage {
  /** The slide rendered as PNG. */
  image: Blob;
  width: number;
  height: number;
  name: string;
}

export const PPTX_TYPE = "application/vnd.openxmlformats-officedocument.presentationml.presentation";

// 16:9 at the size PowerPoint gives new widescreen decks.
const PPTX_LAYOUT = { name: "SLIDE", width: 10, height: 5.625 };

function dataUrlOf(blob: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () =>
      typeof reader.result === "string" ? resolve(reader.result) : reject(new Error("The slide picture could not be read."));
    reader.onerror = () => reject(reader.error ?? new Error("The slide picture could not be read."));
    reader.readAsDataURL(blob);
  });
}

export async function writeDeckPdf(pages: readonly SlidePage[]): Promise<Blob> {
  const pdf = await PDFDocument.create();
  for (const page of pages) {
    const image = await pdf.embedPng(await page.image.arrayBuffer());
    // Points, one per canvas unit: a landscape slide makes a landscape page.
    pdf.addPage([page.width, page.height]).drawImage(image, { x: 0, y: 0, width: page.width, height: page.height });
  }
  return new Blob([new Uint8Array(await pdf.save())], { type: "application/pdf" });
}

export async function writeDeckPptx(pages: readonly SlidePage[], title: string): Promise<Blob> {
  const pptx = new PptxGenJS();
  pptx.defineLayout(PPTX_LAYOUT);
  pptx.layout = PPTX_LAYOUT.name;
  pptx.title = title;
  for (const page of pages) {
    pptx.addSlide().addImage({ data: await dataUrlOf(page.image), x: 0, y: 0, w: "100%", h: "100%", altText: page.name });
  }
  const written = await pptx.write({ outputType: "blob" });
  return new Blob([written as Blob], { type: PPTX_TYPE });
}
