// The deck a PowerPoint import produces: slides of shapes in the units of a 1920 x 1080 canvas
// slide (origin at the slide's top-left, rotation in radians and only when not 0), stored as a
// pending import in the slides document until the slides editor lays it out on the canvas.
import type { CanvasColor, CanvasTextSize } from "./deckColors";

export { SLIDE_HEIGHT, SLIDE_WIDTH } from "../slides/slideFrames";

export interface RichTextNode {
  type: string;
  text?: string;
  marks?: { type: "bold" | "italic" }[];
  content?: RichTextNode[];
}

export type DeckTextAlign = "start" | "middle" | "end";
export type DeckGeo = "rectangle" | "ellipse" | "triangle" | "diamond" | "rhombus" | "star";
export type PlaceholderType = "image" | "table" | "chart" | "unsupported";

interface Frame {
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface DeckText extends Frame {
  kind: "text";
  richText: RichTextNode;
  plainText: string;
  size: CanvasTextSize;
  scale: number;
  textAlign: DeckTextAlign;
  color: CanvasColor;
  rotation?: number;
}

export interface DeckGeoShape extends Frame {
  kind: "geo";
  geo: DeckGeo;
  color: CanvasColor;
  fill: "fill" | "none";
  rotation?: number;
}

export interface DeckLine {
  kind: "line";
  x: number;
  y: number;
  dx: number;
  dy: number;
  color: CanvasColor;
}

export interface DeckImage extends Frame {
  kind: "image";
  url: string;
  imageW: number;
  imageH: number;
  rotation?: number;
}

export interface DeckPlaceholder extends Frame {
  kind: "placeholder";
  placeholderType: PlaceholderType;
  label: string;
}

/** An image as parsed: it names its picture by the slide's relationship id until uploaded. */
export interface ParsedImage extends Frame {
  kind: "image";
  rId: string;
  rotation?: number;
}

export type DeckShape = DeckText | DeckGeoShape | DeckLine | DeckImage | DeckPlaceholder;
export type ParsedShape = DeckText | DeckGeoShape | DeckLine | ParsedImage | DeckPlaceholder;

export interface DeckSlide<Shape = DeckShape> {
  index: number;
  background?: CanvasColor;
  shapes: Shape[];
}

export interface DeckDescriptor {
  v: 2;
  totalShapes: number;
  slides: DeckSlide[];
}

export interface DeckPicture {
  rId: string;
  slideIndex: number;
  filename: string;
  contentType: string;
  blob: Blob;
}

export interface ParsedDeck {
  slides: DeckSlide<ParsedShape>[];
  images: DeckPicture[];
  totalShapes: number;
}

export const IMAGE_NOT_IMPORTED = "Image could not be imported";

export const pictureKey = (slideIndex: number, rId: string) => `${slideIndex}:${rId}`;

export interface UploadedPicture {
  url: string;
  width: number;
  height: number;
}

/**
 * The stored form of a parsed deck: each picture the upload placed becomes an image of its URL,
 * each one it could not place a placeholder where the picture was.
 */
export function deckDescriptor(deck: ParsedDeck, uploaded: ReadonlyMap<string, UploadedPicture>): DeckDescriptor {
  const slides = deck.slides.map((slide): DeckSlide => {
    const shapes = slide.shapes.map((shape): DeckShape => {
      if (shape.kind !== "image") return shape;
      const { x, y, w, h, rotation } = shape;
      const picture = uploaded.get(pictureKey(slide.index, shape.rId));
      if (!picture) return { kind: "placeholder", x, y, w, h, placeholderType: "image", label: IMAGE_NOT_IMPORTED };
      return {
        kind: "image",
        x,
        y,
        w,
        h,
        url: picture.url,
        imageW: picture.width,
        imageH: picture.height,
        ...(rotation ? { rotation } : {}),
      };
    });
    return { index: slide.index, ...(slide.background ? { background: slide.background } : {}), shapes };
  });
  return { v: 2, totalShapes: slides.reduce((sum, slide) => sum + slide.shapes.length, 0), slides };
}
