// Two more of the product's own glyphs: the pen nib before document rows, and the stacked
// layers of the presets button.
import { ProductGlyph, type ProductGlyphProps } from "./productGlyph";

export function DocumentAddIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d="M12 3 5.5 9.5 8 17h8l2.5-7.5z" />
      <path d="M12 3v7" />
      <circle cx="12" cy="11.5" r="1.5" />
      <path d="M8 17v2.5" />
      <path d="M16 17v2.5" />
      <path d="M4 21h16" />
    </ProductGlyph>
  );
}

export function ShotIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph viewBox="0 0 22 22" {...props}>
      <path d="M11 2.5 2.5 6.75 11 11l8.5-4.25z" />
      <path d="m2.5 11 8.5 4.25L19.5 11" />
      <path d="m2.5 15.25 8.5 4.25 8.5-4.25" />
    </ProductGlyph>
  );
}
