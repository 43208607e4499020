// An SVG logo is drawn through an image element, where its scripts and outside references never
// run or load, into a PNG of at most `longest` pixels on its longer side; only that raster is
// stored, so a brand page never serves the SVG itself.
const FALLBACK_SIDE = 512;

export const SVG_DRAW_FAILED_TEXT = "The SVG logo could not be drawn.";

function drawnSize(width: number, height: number, longest: number): { width: number; height: number } {
  const w = width > 0 ? width : FALLBACK_SIDE;
  const h = height > 0 ? height : FALLBACK_SIDE;
  const scale = longest / Math.max(w, h);
  return { width: Math.max(1, Math.round(w * scale)), height: Math.max(1, Math.round(h * scale)) };
}

export async function rasteriseSvg(file: File, longest = 1024): Promise<File> {
  const url = URL.createObjectURL(new Blob([file], { type: "image/svg+xml" }));
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    const size = drawnSize(image.naturalWidth, image.naturalHeight, longest);
    const canvas = document.createElement("canvas");
    canvas.width = size.width;
    canvas.height = size.height;
    const context = canvas.getContext("2d");
    if (!context) throw new Error(SVG_DRAW_FAILED_TEXT);
    context.drawImage(image, 0, 0, size.width, size.height);
    const png = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, "image/png"));
    if (!png) throw new Error(SVG_DRAW_FAILED_TEXT);
    const base = file.name.replace(/\.[^.]*$/, "") || "logo";
    return new File([png], `${base}.png`, { type: "image/png", lastModified: Date.now() });
  } catch (error) {
    throw error instanceof Error && error.message === SVG_DRAW_FAILED_TEXT ? error : new Error(SVG_DRAW_FAILED_TEXT);
  } finally {
    URL.revokeObjectURL(url);
  }
}
