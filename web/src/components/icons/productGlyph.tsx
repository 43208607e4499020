// The drawing shared by the product's own glyphs: a 24 px outline on a 24-unit grid whose
// stroke width is part of the artwork, so a requested width does not change it.
import type { ComponentPropsWithRef } from "react";

export type ProductGlyphProps = ComponentPropsWithRef<"svg">;

export const PRODUCT_GLYPH_STROKE = 2;

export function ProductGlyph({ viewBox = "0 0 24 24", children, ...props }: ProductGlyphProps) {
  return (
    <svg
      xmlns="http://www.w3.org/2000/svg"
      width={24}
      height={24}
      viewBox={viewBox}
      fill="none"
      stroke="currentColor"
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      {...props}
      strokeWidth={PRODUCT_GLYPH_STROKE}
    >
      {children}
    </svg>
  );
}
