// The product's own utility glyphs. Each takes a class and passes any other attribute to its
// drawing; UTILITY_ICONS lists them by component name for the classic icon component.
import type { ComponentType } from "react";

import { ProductGlyph, type ProductGlyphProps } from "./productGlyph";

const PAGE_OUTLINE = "M14 3H7a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2V8z";

export function AIAssistanceIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d="M11 3.5 12.9 9 18.5 11 12.9 13 11 18.5 9.1 13 3.5 11 9.1 9z" />
      <path d="M19 15.5v5" />
      <path d="M16.5 18h5" />
    </ProductGlyph>
  );
}

export function ArchiveIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <rect x="3" y="4" width="18" height="4" rx="1" />
      <path d="M5 8v11a1 1 0 0 0 1 1h12a1 1 0 0 0 1-1V8" />
      <path d="M10 12h4" />
    </ProductGlyph>
  );
}

export function BinIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d="M4 7h16" />
      <path d="M9 7V4.5a.5.5 0 0 1 .5-.5h5a.5.5 0 0 1 .5.5V7" />
      <path d="m6 7 1 12.1a2 2 0 0 0 2 1.9h6a2 2 0 0 0 2-1.9L18 7" />
      <path d="M10 11v6" />
      <path d="M14 11v6" />
    </ProductGlyph>
  );
}

export function ChevronDownIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d="m6 9 6 6 6-6" />
    </ProductGlyph>
  );
}

export function ChevronLeftIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d="m15 6-6 6 6 6" />
    </ProductGlyph>
  );
}

export function ChevronRightIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d="m9 6 6 6-6 6" />
    </ProductGlyph>
  );
}

export function ChevronUpIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d="m6 15 6-6 6 6" />
    </ProductGlyph>
  );
}

export function CleanIDIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <rect x="3" y="5" width="18" height="14" rx="2" />
      <path d="M7 10h4" />
      <path d="M7 14h3" />
      <path d="m14 13 1.5 1.5L18 12" />
    </ProductGlyph>
  );
}

export function CollapseAllIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d="m7 4 5 5 5-5" />
      <path d="m7 20 5-5 5 5" />
    </ProductGlyph>
  );
}

export function CreateNewIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <rect x="3" y="3" width="18" height="18" rx="4" />
      <path d="M12 8v8" />
      <path d="M8 12h8" />
    </ProductGlyph>
  );
}

export function DocumentIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d={PAGE_OUTLINE} />
      <path d="M14 3v5h5" />
      <path d="M9 13h6" />
      <path d="M9 17h4" />
    </ProductGlyph>
  );
}

export function DragRepositionIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph viewBox="0 0 25 24" {...props}>
      {[6, 12, 18].flatMap((y) =>
        [9.5, 15.5].map((x) => <circle key={`${x}-${y}`} cx={x} cy={y} r="1.5" fill="currentColor" stroke="none" />),
      )}
    </ProductGlyph>
  );
}

export function DuplicateIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <rect x="8" y="8" width="13" height="13" rx="2" />
      <path d="M16 8V5a2 2 0 0 0-2-2H5a2 2 0 0 0-2 2v9a2 2 0 0 0 2 2h3" />
    </ProductGlyph>
  );
}

export function EditIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d="M4 20h4L19.1 8.9a2.8 2.8 0 0 0-4-4L4 16z" />
      <path d="m13.5 6.5 4 4" />
    </ProductGlyph>
  );
}

export function ExportPDFIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d="M19 11V8l-5-5H7a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h5" />
      <path d="M14 3v5h5" />
      <path d="M15 17h7" />
      <path d="m19 14 3 3-3 3" />
    </ProductGlyph>
  );
}

export function FilterIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d="M3 6h18" />
      <path d="M6.5 12h11" />
      <path d="M10 18h4" />
    </ProductGlyph>
  );
}

export function ImportAddDocumentIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d={PAGE_OUTLINE} />
      <path d="M14 3v5h5" />
      <path d="M12 11v6" />
      <path d="M9 14h6" />
    </ProductGlyph>
  );
}

export function LoginIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d="M15 3h4a2 2 0 0 1 2 2v14a2 2 0 0 1-2 2h-4" />
      <path d="m10 17 5-5-5-5" />
      <path d="M15 12H3" />
    </ProductGlyph>
  );
}

export function LogoutIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d="M9 21H5a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h4" />
      <path d="m16 17 5-5-5-5" />
      <path d="M21 12H9" />
    </ProductGlyph>
  );
}

export function ShareIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <path d="M12 3v12" />
      <path d="m8 7 4-4 4 4" />
      <path d="M5 12v7a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2v-7" />
    </ProductGlyph>
  );
}

export function VisibleColumnsIcon(props: ProductGlyphProps) {
  return (
    <ProductGlyph {...props}>
      <rect x="3" y="4" width="18" height="16" rx="2" />
      <path d="M9 4v16" />
      <path d="M15 4v16" />
    </ProductGlyph>
  );
}

export const UTILITY_ICONS: Readonly<Record<string, ComponentType<ProductGlyphProps>>> = {
  AIAssistanceIcon,
  ArchiveIcon,
  BinIcon,
  ChevronDownIcon,
  ChevronLeftIcon,
  ChevronRightIcon,
  ChevronUpIcon,
  CleanIDIcon,
  CollapseAllIcon,
  CreateNewIcon,
  DocumentIcon,
  DragRepositionIcon,
  DuplicateIcon,
  EditIcon,
  ExportPDFIcon,
  FilterIcon,
  ImportAddDocumentIcon,
  LoginIcon,
  LogoutIcon,
  ShareIcon,
  VisibleColumnsIcon,
};
