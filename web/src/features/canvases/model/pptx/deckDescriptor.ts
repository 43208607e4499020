// Reading a stored deck back from a slides document's content: which values are decks at all, and
// how the first stored form (positions, a plain text and a point size per shape) reads as today's.
import type { CanvasTextSize } from "./deckColors";
import type { DeckDescriptor, DeckGeo, DeckShape, DeckSlide, RichTextNode } from "./deckModel";

const GEOS: readonly DeckGeo[] = ["rectangle", "ellipse", "triangle", "diamond", "rhombus", "star"];

type Loose = Record<string, unknown>;

const isObject = (value: unknown): value is Loose => typeof value === "object" && value !== null && !Array.isArray(value);

/** An object whose v is 1 or 2 and whose slides is a list. */
export function isDeckDescriptor(value: unknown): value is { v: 1 | 2; slides: unknown[] } {
  return isObject(value) && (value.v === 1 || value.v === 2) && Array.isArray(value.slides);
}

const numberOr = (value: unknown, fallback: number) => (typeof value === "number" && Number.isFinite(value) ? value : fallback);

function sizeForPoints(points: number): CanvasTextSize {
  if (points <= 12) return "s";
  if (points <= 18) return "m";
  if (points <= 28) return "l";
  return "xl";
}

function linesToRichText(text: string): RichTextNode {
  return {
    type: "doc",
    content: text
      .split("\n")
      .map((line) => (line ? { type: "paragraph", content: [{ type: "text", text: line }] } : { type: "paragraph" })),
  };
}

function upgradeShape(shape: unknown): DeckShape | null {
  if (!isObject(shape)) return null;
  const frame = { x: numberOr(shape.x, 0), y: numberOr(shape.y, 0), w: numberOr(shape.w, 100), h: numberOr(shape.h, 40) };
  switch (shape.kind) {
    case "text": {
      const text = typeof shape.text === "string" ? shape.text : "";
      return {
        kind: "text",
        ...frame,
        richText: linesToRichText(text),
        plainText: text,
        size: sizeForPoints(numberOr(shape.fontSize, 18)),
        scale: 1,
        textAlign: "start",
        color: "black",
      };
    }
    case "geo": {
      const geo = GEOS.find((known) => known === shape.geo) ?? "rectangle";
      return { kind: "geo", ...frame, geo, color: "black", fill: "none" };
    }
    case "image":
      if (typeof shape.url !== "string") return null;
      return { kind: "image", ...frame, url: shape.url, imageW: numberOr(shape.imageW, frame.w), imageH: numberOr(shape.imageH, frame.h) };
    default:
      return null;
  }
}

const shapeList = (slide: Loose): unknown[] => (Array.isArray(slide.shapes) ? slide.shapes : []);

// Content is written by other clients too: entries that are not objects are left out, and a shape
// the canvas refuses becomes a placeholder when the deck is laid out.
function readVersion2(descriptor: { slides: unknown[] }): DeckDescriptor {
  const slides = descriptor.slides
    .filter(isObject)
    .map(
      (slide, position) =>
        ({ ...slide, index: numberOr(slide.index, position), shapes: shapeList(slide).filter(isObject) }) as unknown as DeckSlide,
    );
  return { v: 2, totalShapes: slides.reduce((sum, slide) => sum + slide.shapes.length, 0), slides };
}

/** A version 1 deck as version 2; a version 2 deck with its malformed entries left out. */
export function upgradeDeckDescriptor(descriptor: { v: 1 | 2; slides: unknown[] }): DeckDescriptor {
  if (descriptor.v === 2) return readVersion2(descriptor);
  const slides = descriptor.slides.filter(isObject).map((slide, position): DeckSlide => ({
    index: numberOr(slide.index, position),
    shapes: shapeList(slide)
      .map(upgradeShape)
      .filter((shape): shape is DeckShape => shape !== null),
  }));
  return { v: 2, totalShapes: slides.reduce((sum, slide) => sum + slide.shapes.length, 0), slides };
}

/** The deck a slides document's content still waits to have laid out, or null. */
export function pendingDeckOf(content: unknown): DeckDescriptor | null {
  if (!isObject(content) || !isDeckDescriptor(content.pendingPptxImport)) return null;
  return upgradeDeckDescriptor(content.pendingPptxImport);
}

/** Content left by an import whose upload half never finished: it says importing and holds no deck. */
export const isStrandedImport = (content: unknown): boolean =>
  isObject(content) && content.importStatus === "importing" && !isDeckDescriptor(content.pendingPptxImport);
