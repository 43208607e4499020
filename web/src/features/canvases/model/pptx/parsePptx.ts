// Reads a PowerPoint file into a deck: every slide's texts, drawn shapes, lines, pictures and
// the placeholders of what the canvas cannot hold (tables, charts, anything else), placed on a
// 1920 x 1080 slide. Positions come from the shape, else from its layout's or master's
// placeholder; groups place their children.
import JSZip from "jszip";

import type { CanvasColor } from "./deckColors";
import { hexLuminance, nearestTldrawColor, pickSizeAndScale } from "./deckColors";
import type { DeckGeo, DeckPicture, DeckSlide, DeckTextAlign, ParsedDeck, ParsedShape, PlaceholderType } from "./deckModel";
import { IMAGE_NOT_IMPORTED, pictureKey, SLIDE_HEIGHT, SLIDE_WIDTH } from "./deckModel";
import type { DeckParagraph } from "./deckText";
import { paragraphsToRichText } from "./deckText";
import type { Relationship } from "./pptxXml";
import {
  attribute,
  childNamed,
  childrenNamed,
  numberAttribute,
  parseXml,
  pathOf,
  relationshipAttribute,
  relationshipsOf,
  relationshipsPath,
  resolvePartPath,
} from "./pptxXml";

const EMU_PER_PIXEL = 9525;
const DEFAULT_SLIDE = { cx: 9144000, cy: 6858000 };
const INSET_X = 91440;
const INSET_Y = 45720;

const LINE_FILLS = ["solidFill", "gradFill", "pattFill"];
const LINE_PRESETS = new Set(["line", "straightConnector1", "bentConnector2", "bentConnector3", "curvedConnector2", "curvedConnector3"]);
const GEO_PRESETS: Record<string, DeckGeo> = {
  rect: "rectangle",
  roundRect: "rectangle",
  snip1Rect: "rectangle",
  ellipse: "ellipse",
  oval: "ellipse",
  triangle: "triangle",
  rtTriangle: "triangle",
  diamond: "diamond",
  rhombus: "rhombus",
  star4: "star",
  star5: "star",
  star6: "star",
  star8: "star",
};
const FRAME_LABELS: Record<PlaceholderType, string> = {
  image: IMAGE_NOT_IMPORTED,
  table: "Table could not be imported",
  chart: "Chart could not be imported",
  unsupported: "This element could not be imported",
};
const PICTURE_TYPES: Record<string, string> = {
  png: "image/png",
  jpg: "image/jpeg",
  jpeg: "image/jpeg",
  gif: "image/gif",
  svg: "image/svg+xml",
  webp: "image/webp",
};

interface Transform {
  x: number;
  y: number;
  cx: number;
  cy: number;
  rot: number;
}

// A group's placement of its children, per axis: slide EMU = a x child EMU + b.
interface Placement {
  ax: number;
  bx: number;
  ay: number;
  by: number;
}

interface SlideContext {
  scaleX: number;
  scaleY: number;
  fontFactor: number;
  dark: boolean;
  placeholders: Map<string, Transform>;
}

interface Frame {
  x: number;
  y: number;
  w: number;
  h: number;
}

function transformOf(xfrm: Element | null): Transform | null {
  const off = childNamed(xfrm, "off");
  const ext = childNamed(xfrm, "ext");
  if (!off || !ext) return null;
  return {
    x: numberAttribute(off, "x") ?? 0,
    y: numberAttribute(off, "y") ?? 0,
    cx: numberAttribute(ext, "cx") ?? 0,
    cy: numberAttribute(ext, "cy") ?? 0,
    rot: numberAttribute(xfrm, "rot") ?? 0,
  };
}

function groupPlacement(xfrm: Element | null, parent: Placement): Placement {
  const own = transformOf(xfrm);
  if (!own) return parent;
  const chOff = childNamed(xfrm, "chOff");
  const chExt = childNamed(xfrm, "chExt");
  const childX = numberAttribute(chOff, "x") ?? 0;
  const childY = numberAttribute(chOff, "y") ?? 0;
  const childW = chExt ? (numberAttribute(chExt, "cx") ?? 0) : own.cx;
  const childH = chExt ? (numberAttribute(chExt, "cy") ?? 0) : own.cy;
  const sx = childW === 0 ? 1 : own.cx / childW;
  const sy = childH === 0 ? 1 : own.cy / childH;
  return {
    ax: parent.ax * sx,
    bx: parent.ax * (own.x - childX * sx) + parent.bx,
    ay: parent.ay * sy,
    by: parent.ay * (own.y - childY * sy) + parent.by,
  };
}

function frameOf(transform: Transform, placement: Placement, context: SlideContext): Frame {
  return {
    x: (placement.ax * transform.x + placement.bx) * context.scaleX,
    y: (placement.ay * transform.y + placement.by) * context.scaleY,
    w: transform.cx * placement.ax * context.scaleX,
    h: transform.cy * placement.ay * context.scaleY,
  };
}

const rotationOf = (transform: Transform) => (transform.rot ? { rotation: ((transform.rot / 60000) * Math.PI) / 180 } : {});
const srgb = (element: Element | null, ...path: string[]) => attribute(pathOf(element, ...path, "solidFill", "srgbClr"), "val");
const visibleOnWhite = (color: CanvasColor): CanvasColor => (color === "white" ? "grey" : color);
const placeholderKey = (ph: Element) => `${attribute(ph, "type") ?? "body"}:${attribute(ph, "idx") ?? ""}`;

interface ShapeText {
  paragraphs: DeckParagraph[];
  plainText: string;
  align: DeckTextAlign;
  points: number | null;
  color: string | null;
}

function textOf(txBody: Element | null): ShapeText | null {
  const paragraphs: DeckParagraph[] = [];
  let align: string | null = null;
  let points: number | null = null;
  let color: string | null = null;
  for (const p of childrenNamed(txBody, "p")) {
    const pPr = childNamed(p, "pPr");
    const bullet = Boolean(childNamed(pPr, "buChar") ?? childNamed(pPr, "buAutoNum"));
    align ??= attribute(pPr, "algn");
    let current: DeckParagraph = { runs: [], bullet };
    for (const part of p.children) {
      if (part.localName === "br") {
        paragraphs.push(current);
        current = { runs: [], bullet };
      } else if (part.localName === "r") {
        const rPr = childNamed(part, "rPr");
        const size = numberAttribute(rPr, "sz");
        if (points === null && size !== null) points = size / 100;
        color ??= srgb(rPr);
        current.runs.push({
          text: childNamed(part, "t")?.textContent ?? "",
          bold: attribute(rPr, "b") === "1",
          italic: attribute(rPr, "i") === "1",
        });
      }
    }
    paragraphs.push(current);
  }
  const plainText = paragraphs
    .map((paragraph) => paragraph.runs.map((run) => run.text).join(""))
    .join("\n")
    .trimEnd();
  if (plainText.trim() === "") return null;
  return { paragraphs, plainText, align: align === "ctr" ? "middle" : align === "r" ? "end" : "start", points, color };
}

function lineShape(frame: Frame, dx: number, dy: number, hex: string | null): ParsedShape {
  return { kind: "line", x: frame.x, y: frame.y, dx, dy, color: visibleOnWhite(nearestTldrawColor(hex)) };
}

function shapeOf(element: Element, placement: Placement, context: SlideContext, out: ParsedShape[]): void {
  const spPr = childNamed(element, "spPr");
  const nv = childNamed(element, element.localName === "sp" ? "nvSpPr" : "nvCxnSpPr");
  const ph = pathOf(nv, "nvPr", "ph");
  const transform = transformOf(childNamed(spPr, "xfrm")) ?? (ph ? context.placeholders.get(placeholderKey(ph)) : undefined);
  if (!transform) return;
  const frame = frameOf(transform, placement, context);
  const fillColor = srgb(spPr);
  const filled = Boolean(fillColor) || ["gradFill", "blipFill", "pattFill"].some((fill) => childNamed(spPr, fill));
  const outline = childNamed(spPr, "ln");
  // An outline without a fill of its own draws only the theme's line the shape's style names:
  // writers put an empty one on every text box.
  const styledLine = (numberAttribute(pathOf(element, "style", "lnRef"), "idx") ?? 0) > 0;
  const outlined =
    Boolean(outline) && !childNamed(outline, "noFill") && (LINE_FILLS.some((fill) => childNamed(outline, fill)) || styledLine);
  const lineColor = srgb(outline);
  const preset = attribute(childNamed(spPr, "prstGeom"), "prst") ?? "";

  if (element.localName === "cxnSp" || LINE_PRESETS.has(preset)) {
    out.push(lineShape(frame, Math.max(1, frame.w), frame.h, lineColor ?? fillColor));
    return;
  }
  const text = textOf(childNamed(element, "txBody"));
  const geo = GEO_PRESETS[preset];
  const drawn = Boolean(geo) && (filled || outlined);
  if (geo && drawn) {
    if (geo === "rectangle" && !text && (frame.w <= 4 || frame.h <= 4)) {
      const horizontal = frame.w > 4;
      out.push(lineShape(frame, horizontal ? frame.w : 0, horizontal ? 0 : Math.max(1, frame.h), fillColor ?? lineColor));
      return;
    }
    out.push({
      kind: "geo",
      x: frame.x,
      y: frame.y,
      w: Math.max(10, frame.w),
      h: Math.max(10, frame.h),
      geo,
      color: nearestTldrawColor(fillColor),
      fill: filled ? "fill" : "none",
      ...rotationOf(transform),
    });
  }
  if (!text) return;
  const fillLuminance = hexLuminance(fillColor);
  const dark = fillLuminance !== null ? fillLuminance < 128 : context.dark;
  const inset = drawn || attribute(childNamed(nv, "cNvSpPr"), "txBox") === "1";
  const left = inset ? INSET_X * context.scaleX : 0;
  const top = inset ? INSET_Y * context.scaleY : 0;
  const { size, scale } = pickSizeAndScale((text.points ?? 18) * (4 / 3) * context.fontFactor);
  out.push({
    kind: "text",
    x: frame.x + left,
    y: frame.y + top,
    w: Math.max(20, frame.w - 2 * left),
    h: frame.h,
    richText: paragraphsToRichText(text.paragraphs),
    plainText: text.plainText,
    size,
    scale,
    textAlign: text.align,
    color: visibleOnWhite(text.color ? nearestTldrawColor(text.color) : dark ? "white" : "black"),
    ...rotationOf(transform),
  });
}

function placeholderShape(frame: Frame, placeholderType: PlaceholderType, minimum: number): ParsedShape {
  const { x, y } = frame;
  return {
    kind: "placeholder",
    x,
    y,
    w: Math.max(minimum, frame.w),
    h: Math.max(minimum, frame.h),
    placeholderType,
    label: FRAME_LABELS[placeholderType],
  };
}

function shapesOf(tree: Element, placement: Placement, context: SlideContext, out: ParsedShape[]): void {
  for (const element of tree.children) {
    switch (element.localName) {
      case "grpSp":
        shapesOf(element, groupPlacement(pathOf(element, "grpSpPr", "xfrm"), placement), context, out);
        break;
      case "sp":
      case "cxnSp":
        shapeOf(element, placement, context, out);
        break;
      case "pic": {
        const transform = transformOf(pathOf(element, "spPr", "xfrm"));
        if (!transform) break;
        const frame = frameOf(transform, placement, context);
        const rId = relationshipAttribute(pathOf(element, "blipFill", "blip"), "embed");
        if (!rId) out.push(placeholderShape(frame, "image", 0));
        else out.push({ kind: "image", ...frame, w: Math.max(10, frame.w), h: Math.max(10, frame.h), rId, ...rotationOf(transform) });
        break;
      }
      case "graphicFrame": {
        const transform = transformOf(childNamed(element, "xfrm"));
        if (!transform) break;
        const uri = attribute(pathOf(element, "graphic", "graphicData"), "uri") ?? "";
        const kind: PlaceholderType = uri.includes("table") ? "table" : uri.includes("chart") ? "chart" : "unsupported";
        out.push(placeholderShape(frameOf(transform, placement, context), kind, 40));
        break;
      }
    }
  }
}

class DeckArchive {
  constructor(private readonly zip: JSZip) {}

  async xml(path: string): Promise<Document | null> {
    const text = await this.zip.file(path)?.async("string");
    return text === undefined ? null : parseXml(text);
  }

  async relationships(part: string): Promise<Relationship[]> {
    return relationshipsOf(await this.xml(relationshipsPath(part)));
  }

  async related(part: string, typeSuffix: string): Promise<{ path: string; xml: Document } | null> {
    const relation = (await this.relationships(part)).find((rel) => rel.type.endsWith(typeSuffix));
    if (!relation) return null;
    const path = resolvePartPath(part, relation.target);
    const xml = await this.xml(path);
    return xml ? { path, xml } : null;
  }

  blob(path: string): Promise<Blob> | null {
    return this.zip.file(path)?.async("blob") ?? null;
  }
}

const backgroundOf = (xml: Document | null) => (xml ? srgb(xml.documentElement, "cSld", "bg", "bgPr") : null);

function rememberPlaceholders(xml: Document | null, into: Map<string, Transform>): void {
  if (!xml) return;
  for (const sp of xml.getElementsByTagNameNS("*", "sp")) {
    const ph = pathOf(sp, "nvSpPr", "nvPr", "ph");
    const transform = transformOf(pathOf(sp, "spPr", "xfrm"));
    if (ph && transform && !into.has(placeholderKey(ph))) into.set(placeholderKey(ph), transform);
  }
}

async function slideOf(
  archive: DeckArchive,
  path: string,
  xml: Document,
  index: number,
  size: { scaleX: number; scaleY: number; fontFactor: number },
): Promise<{ slide: DeckSlide<ParsedShape>; pictures: DeckPicture[] }> {
  const layout = await archive.related(path, "/slideLayout");
  const master = layout ? await archive.related(layout.path, "/slideMaster") : null;
  const placeholders = new Map<string, Transform>();
  rememberPlaceholders(layout?.xml ?? null, placeholders);
  rememberPlaceholders(master?.xml ?? null, placeholders);
  const hex = backgroundOf(xml) ?? backgroundOf(layout?.xml ?? null) ?? backgroundOf(master?.xml ?? null);
  const context: SlideContext = { ...size, dark: (hexLuminance(hex) ?? 255) < 128, placeholders };

  const parsed: ParsedShape[] = [];
  const tree = pathOf(xml.documentElement, "cSld", "spTree");
  if (tree) shapesOf(tree, { ax: 1, bx: 0, ay: 1, by: 0 }, context, parsed);

  const relations = await archive.relationships(path);
  const pictures = new Map<string, DeckPicture>();
  const shapes: ParsedShape[] = [];
  for (const shape of parsed) {
    if (shape.kind !== "image") {
      shapes.push(shape);
      continue;
    }
    const relation = relations.find((rel) => rel.id === shape.rId);
    const target = relation ? resolvePartPath(path, relation.target) : null;
    const blob = target ? archive.blob(target) : null;
    if (!target || !blob) {
      shapes.push(placeholderShape(shape, "image", 0));
      continue;
    }
    shapes.push(shape);
    const key = pictureKey(index, shape.rId);
    if (pictures.has(key)) continue;
    const filename = target.slice(target.lastIndexOf("/") + 1);
    const extension = filename.slice(filename.lastIndexOf(".") + 1).toLowerCase();
    pictures.set(key, {
      rId: shape.rId,
      slideIndex: index,
      filename,
      contentType: PICTURE_TYPES[extension] ?? "application/octet-stream",
      blob: await blob,
    });
  }
  const named = hex ? nearestTldrawColor(hex) : null;
  return { slide: { index, ...(named && named !== "white" ? { background: named } : {}), shapes }, pictures: [...pictures.values()] };
}

export async function parsePptxToDeck(file: Blob): Promise<ParsedDeck> {
  const zip = await JSZip.loadAsync(await file.arrayBuffer()).catch(() => null);
  const archive = zip ? new DeckArchive(zip) : null;
  const presentation = await archive?.xml("ppt/presentation.xml");
  if (!archive || !presentation) throw new Error("Not a valid PPTX: missing ppt/presentation.xml");
  const relationsXml = await archive.xml("ppt/_rels/presentation.xml.rels");
  if (!relationsXml) throw new Error("Not a valid PPTX: missing presentation.xml.rels");
  const relations = relationshipsOf(relationsXml);

  const slideSize = childNamed(presentation.documentElement, "sldSz");
  const cx = numberAttribute(slideSize, "cx") ?? DEFAULT_SLIDE.cx;
  const cy = numberAttribute(slideSize, "cy") ?? DEFAULT_SLIDE.cy;
  const size = { scaleX: SLIDE_WIDTH / cx, scaleY: SLIDE_HEIGHT / cy, fontFactor: SLIDE_WIDTH / (cx / EMU_PER_PIXEL) };

  const slides: DeckSlide<ParsedShape>[] = [];
  const images: DeckPicture[] = [];
  const ids = childrenNamed(childNamed(presentation.documentElement, "sldIdLst"), "sldId");
  for (const [index, sldId] of ids.entries()) {
    const target = relations.find((rel) => rel.id === relationshipAttribute(sldId, "id"))?.target;
    if (!target) continue;
    const path = target.startsWith("/") ? target.slice(1) : `ppt/${target}`;
    const xml = await archive.xml(path);
    if (!xml) continue;
    const { slide, pictures } = await slideOf(archive, path, xml, index, size);
    slides.push(slide);
    images.push(...pictures);
  }
  return { slides, images, totalShapes: slides.reduce((sum, slide) => sum + slide.shapes.length, 0) };
}
