// A deck as the canvas records that show it: one slide frame per deck slide, left to right, and its
// shapes inside it. Every id follows from the slide's and the shape's place in the deck, so two
// clients laying out one deck at the same moment write the same records instead of two copies,
// and a layout cut short is finished later by creating only what is still missing.
import type { IndexKey, TLAsset, TLAssetId, TLParentId, TLRichText, TLShapeId, TLShapePartial } from "tldraw";

import { deckSlideId, SLIDE_GAP, SLIDE_HEIGHT, SLIDE_META, SLIDE_WIDTH, slideName } from "../slides/slideFrames";
import type { DeckShape, DeckDescriptor, PlaceholderType } from "./deckModel";

export const ELEMENT_NOT_IMPORTED = "This element could not be imported";
export const REPLACEMENT_HINT = "Drop or paste a replacement here";

/** The meta key of the document record that says the deck has been laid out on this canvas. */
export const DECK_APPLIED_META = "pptxDeckApplied";

const deckFrameId = (position: number) => deckSlideId(position) as TLShapeId;
const deckBackgroundId = (position: number) => `${deckSlideId(position)}-background` as TLShapeId;
export const deckShapeId = (position: number, shape: number) => `${deckSlideId(position)}-${shape}` as TLShapeId;
const deckAssetId = (position: number, shape: number) => `asset:${deckSlideId(position).slice("shape:".length)}-${shape}` as TLAssetId;

/** Whether a frame was made from a deck (its id names a place in the deck). */
export const isDeckFrameId = (id: string) => /^shape:deck-slide-\d+$/.test(id);

export interface ImportPlaceholder {
  id: TLShapeId;
  parentId: TLParentId;
  x: number;
  y: number;
  w: number;
  h: number;
  label: string;
  placeholderType?: PlaceholderType;
}

const paragraph = (text: string) => ({ type: "paragraph", content: [{ type: "text", text }] });

/** A dashed grey box where an element of the deck could not go, asking for a replacement. */
export function makeImportPlaceholder({
  id,
  parentId,
  x,
  y,
  w,
  h,
  label,
  placeholderType = "unsupported",
}: ImportPlaceholder): TLShapePartial {
  return {
    id,
    type: "geo",
    parentId,
    x,
    y,
    props: {
      geo: "rectangle",
      w: Math.max(40, w),
      h: Math.max(40, h),
      color: "grey",
      fill: "none",
      dash: "dashed",
      size: "s",
      font: "sans",
      richText: { type: "doc", content: [paragraph(label), paragraph(REPLACEMENT_HINT)] } as TLRichText,
    },
    meta: { importPlaceholder: true, placeholderType },
  };
}

const rotationOf = (rotation: number | undefined) => (rotation ? { rotation } : {});

interface Converted {
  shape: TLShapePartial;
  asset?: TLAsset;
}

function convertShape(shape: DeckShape, id: TLShapeId, assetId: TLAssetId, parentId: TLShapeId): Converted {
  const base = { id, parentId, x: shape.x, y: shape.y } as const;
  switch (shape.kind) {
    case "text":
      return {
        shape: {
          ...base,
          type: "text",
          ...rotationOf(shape.rotation),
          props: {
            richText: shape.richText as TLRichText,
            w: Math.max(20, shape.w),
            autoSize: false,
            size: shape.size,
            scale: shape.scale,
            textAlign: shape.textAlign,
            color: shape.color,
          },
        },
      };
    case "geo":
      return {
        shape: {
          ...base,
          type: "geo",
          ...rotationOf(shape.rotation),
          props: {
            geo: shape.geo,
            w: Math.max(10, shape.w),
            h: Math.max(10, shape.h),
            color: shape.color,
            fill: shape.fill,
            dash: "solid",
          },
        },
      };
    case "line":
      return {
        shape: {
          ...base,
          type: "line",
          props: {
            color: shape.color,
            points: {
              a1: { id: "a1", index: "a1" as IndexKey, x: 0, y: 0 },
              a2: { id: "a2", index: "a2" as IndexKey, x: shape.dx, y: shape.dy },
            },
          },
        },
      };
    case "image":
      return {
        asset: {
          id: assetId,
          typeName: "asset",
          type: "image",
          props: {
            name: "imported",
            src: shape.url,
            w: shape.imageW || shape.w,
            h: shape.imageH || shape.h,
            mimeType: null,
            isAnimated: false,
          },
          meta: {},
        },
        shape: {
          ...base,
          type: "image",
          ...rotationOf(shape.rotation),
          props: { w: Math.max(10, shape.w), h: Math.max(10, shape.h), assetId },
        },
      };
    case "placeholder":
      return { shape: makeImportPlaceholder({ ...shape, id, parentId }) };
  }
}

export interface PlannedShape extends Converted {
  /** Where the shape lands when it cannot be made as it is. */
  at: { x: number; y: number };
}

/** A slide's frame and, bottom to top, its background and its shapes. */
export interface PlannedSlide {
  frame: TLShapePartial;
  background: TLShapePartial | null;
  shapes: PlannedShape[];
}

export interface SlideOnPage {
  id: string;
  x: number;
  w: number;
}

const finiteOr0 = (value: number) => (Number.isFinite(value) ? value : 0);

/**
 * The records of a deck on a page. Slides someone made themselves stay where they are: the deck
 * starts to the right of them.
 */
export function planDeck(deck: DeckDescriptor, pageId: TLParentId, slidesOnPage: readonly SlideOnPage[]): PlannedSlide[] {
  const ownSlides = slidesOnPage.filter((slide) => !isDeckFrameId(slide.id));
  const start = ownSlides.length === 0 ? 0 : Math.max(...ownSlides.map((slide) => slide.x + slide.w)) + SLIDE_GAP;
  const slides = deck.slides.length > 0 ? deck.slides : [{ index: 0, shapes: [] }];
  return slides.map((slide, position): PlannedSlide => {
    const frameId = deckFrameId(position);
    return {
      frame: {
        id: frameId,
        type: "frame",
        parentId: pageId,
        x: start + position * (SLIDE_WIDTH + SLIDE_GAP),
        y: 0,
        props: { w: SLIDE_WIDTH, h: SLIDE_HEIGHT, name: slideName(position + 1) },
        meta: { ...SLIDE_META },
      },
      background: slide.background
        ? {
            id: deckBackgroundId(position),
            type: "geo",
            parentId: frameId,
            x: 0,
            y: 0,
            props: { geo: "rectangle", w: SLIDE_WIDTH, h: SLIDE_HEIGHT, color: slide.background, fill: "fill", dash: "solid" },
            meta: { importBackground: true },
          }
        : null,
      shapes: slide.shapes.map((shape, i) => ({
        ...convertShape(shape, deckShapeId(position, i), deckAssetId(position, i), frameId),
        at: { x: finiteOr0(shape.x), y: finiteOr0(shape.y) },
      })),
    };
  });
}
