// Feathered strokes: a blurred rendering on the canvas and, in exported pictures, a Gaussian blur
// filter defined once per export and blur radius.
import { cloneElement, type CSSProperties, type JSX, type ReactElement } from "react";
import type { SvgExportContext, TLShape } from "tldraw";

import { featherFilterId, featherOf } from "../../model/feather";

/** Blurs the shape's rendered container when its stroke is feathered. */
export function featheredRendering(shape: TLShape, rendered: JSX.Element): JSX.Element {
  const feather = featherOf(shape.meta);
  if (feather === 0) return rendered;
  const element = rendered as ReactElement<{ style?: CSSProperties }>;
  return cloneElement(element, { style: { ...element.props.style, filter: `blur(${feather}px)` } });
}

/** Wraps an exported shape in a group that uses the blur filter of its feather. */
export function featheredExport(shape: TLShape, ctx: SvgExportContext, exported: JSX.Element): JSX.Element {
  const feather = featherOf(shape.meta);
  if (feather === 0) return exported;
  const id = featherFilterId(feather);
  ctx.addExportDef({
    key: id,
    getElement: () => (
      <filter id={id} x="-50%" y="-50%" width="200%" height="200%" filterUnits="objectBoundingBox" colorInterpolationFilters="sRGB">
        <feGaussianBlur stdDeviation={feather} />
      </filter>
    ),
  });
  return <g filter={`url(#${id})`}>{exported}</g>;
}
