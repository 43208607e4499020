import JSZip from "jszip";
import { PDFDocument } from "pdf-lib";
import { describe, expect, it } from "vitest";

import { writeDeckPdf, writeDeckPptx, type SlidePage } from "../deckWriters";

// One red pixel.
const PNG = Uint8Array.from(atob("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="), (c) =>
  c.charCodeAt(0),
);
const page = (name: string, width = 1920, height = 1080): SlidePage => ({
  image: new Blob([PNG], { type: "image/png" }),
  width,
  height,
  name,
});

describe("deck files", () => {
  it("writes one picture slide per page, in order, named for its slide, under the deck's title", async () => {
    const blob = await writeDeckPptx([page("Slide 1"), page("Opening")], "Look book");
    const zip = await JSZip.loadAsync(await blob.arrayBuffer());
    const slides = Object.keys(zip.files).filter((path) => /^ppt\/slides\/slide\d+\.xml$/.test(path));
    expect(slides.sort()).toEqual(["ppt/slides/slide1.xml", "ppt/slides/slide2.xml"]);
    const second = await zip.file("ppt/slides/slide2.xml")!.async("string");
    expect(second).toContain('descr="Opening"');
    expect(second).toContain("<p:pic>");
    expect(await zip.file("docProps/core.xml")!.async("string")).toContain("<dc:title>Look book</dc:title>");
    expect(await zip.file("ppt/presentation.xml")!.async("string")).toContain('<p:sldSz cx="9144000" cy="5143500"');
  });

  it("writes one PDF page per slide at the slide's size", async () => {
    const pdf = await PDFDocument.load(await (await writeDeckPdf([page("Slide 1"), page("Tall", 1080, 1920)])).arrayBuffer());
    expect(pdf.getPages().map((p) => [p.getWidth(), p.getHeight()])).toEqual([
      [1920, 1080],
      [1080, 1920],
    ]);
  });
});
