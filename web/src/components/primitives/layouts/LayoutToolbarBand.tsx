// The translucent band of actions along the top of a page or an editor: left, centre and right
// parts on a three-column grid, so the centre stays centred whatever the sides hold.
import type { CSSProperties, ReactNode } from "react";

import { hasContent } from "./slots";

export type LayoutToolbarBandVariant = "page" | "toolbar";

export interface LayoutToolbarBandProps {
  left?: ReactNode;
  center?: ReactNode;
  right?: ReactNode;
  variant?: LayoutToolbarBandVariant;
}

const PAGE_GUTTER = "var(--space-6, 24px)";

const BAND: CSSProperties = {
  height: 48,
  flexShrink: 0,
  display: "grid",
  gridTemplateColumns: "1fr auto 1fr",
  alignItems: "center",
  gap: 8,
  padding: "0 16px",
  borderBottom: "1px solid var(--border-sub)",
  backdropFilter: "blur(12px) saturate(140%)",
  WebkitBackdropFilter: "blur(12px) saturate(140%)",
};

const VARIANT_LOOK: Record<LayoutToolbarBandVariant, CSSProperties> = {
  // The page band reaches over the page's padding to the edges of its parent.
  page: {
    background: "color-mix(in srgb, var(--bg-app) 50%, transparent)",
    marginTop: `calc(-1 * ${PAGE_GUTTER})`,
    marginLeft: `calc(-1 * ${PAGE_GUTTER})`,
    marginRight: `calc(-1 * ${PAGE_GUTTER})`,
    marginBottom: PAGE_GUTTER,
  },
  toolbar: { background: "color-mix(in srgb, var(--bg-surface) 50%, transparent)" },
};

const PART: CSSProperties = { display: "flex", alignItems: "center", gap: 8 };

export function LayoutToolbarBand({ left, center, right, variant = "page" }: LayoutToolbarBandProps) {
  if (!hasContent(left) && !hasContent(center) && !hasContent(right)) return null;
  return (
    <div data-rk-toolbar-band={variant} style={{ ...BAND, ...VARIANT_LOOK[variant] }}>
      <div style={{ ...PART, justifySelf: "start", minWidth: 0 }}>{left}</div>
      <div style={{ ...PART, justifySelf: "center" }}>{center}</div>
      <div style={{ ...PART, justifySelf: "end", justifyContent: "flex-end", minWidth: 0 }}>{right}</div>
    </div>
  );
}
