// The custom outline of geometric shapes and the outline of texts, kept in shape meta and drawn
// by style rules. Room content reaches these rules, so only shape ids of the plain form and
// validated hex colours are ever written into them.
import { isHexColour } from "./colour";

export const DEFAULT_STROKE_COLOUR = "#F6F3EF";
export const DEFAULT_STROKE_WIDTH = 3;
export const STROKE_WIDTH_MIN = 1;
export const STROKE_WIDTH_MAX = 24;

export interface GeoStroke {
  on: boolean;
  color: string;
  width: number;
}

const STROKE_HEX = /^#(?:[0-9a-f]{6}|[0-9a-f]{8})$/i;
const PLAIN_SHAPE_ID = /^shape:[A-Za-z0-9_-]+$/;

export function readGeoStroke(meta: Record<string, unknown> | undefined): GeoStroke {
  const color = meta?.strokeColor;
  const width = meta?.strokeWidth;
  return {
    on: meta?.strokeOn === true,
    color: typeof color === "string" && STROKE_HEX.test(color) ? color : DEFAULT_STROKE_COLOUR,
    width:
      typeof width === "number" && Number.isFinite(width)
        ? Math.min(STROKE_WIDTH_MAX, Math.max(STROKE_WIDTH_MIN, width))
        : DEFAULT_STROKE_WIDTH,
  };
}

export function isPlainShapeId(id: string): boolean {
  return PLAIN_SHAPE_ID.test(id);
}

/** One rule per stroked shape; shapes whose id or colour does not pass the checks get none. */
export function geoStrokeRules(shapes: ReadonlyArray<{ id: string; meta: Record<string, unknown> }>): string {
  return shapes
    .filter((shape) => isPlainShapeId(shape.id))
    .map((shape) => {
      const stroke = readGeoStroke(shape.meta);
      if (!stroke.on || !isHexColour(stroke.color)) return "";
      return `.tl-shape[data-shape-id="${shape.id}"] svg path { stroke: ${stroke.color} !important; stroke-width: ${stroke.width}px !important; }`;
    })
    .filter(Boolean)
    .join("\n");
}

export const TEXT_OUTLINE_BASE_RULE = `.tl-shape[data-shape-type="text"] .tl-text-label__inner, .tl-shape[data-shape-type="text"] .tl-rich-text { text-shadow: none; }`;

export function textOutlineRules(shapes: ReadonlyArray<{ id: string; meta: Record<string, unknown> }>): string {
  return shapes
    .filter((shape) => shape.meta.textOutline === true && isPlainShapeId(shape.id))
    .map(
      (shape) =>
        `.tl-shape[data-shape-id="${shape.id}"] .tl-text-label__inner, .tl-shape[data-shape-id="${shape.id}"] .tl-rich-text { text-shadow: var(--tl-text-outline); }`,
    )
    .join("\n");
}
