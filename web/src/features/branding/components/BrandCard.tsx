// One brand in the list: its logo (or initial), name, colour swatches and font, with edit and
// delete buttons on hover or keyboard focus. Delete acts at once. The font's name is shown in
// the font itself.
import { useEffect } from "react";

import { Icon } from "@/components/icons/Icon";
import { installStyleOnce } from "@/lib/appearance/installStyleOnce";
import type { UserBrand } from "../model/brand";
import { loadBrandFont } from "../model/brandUtils";

installStyleOnce(
  "rk-brand-card",
  ".rk-brand-card-actions { opacity: 0; transition: opacity 150ms ease-out; }" +
    ".rk-brand-card:hover .rk-brand-card-actions, .rk-brand-card:focus-within .rk-brand-card-actions { opacity: 1; }",
);

const LOGO_SIDE = 56;

function Swatch({ color, label }: { color: string; label: string }) {
  return (
    <span
      title={`${label} ${color}`}
      aria-label={`${label} ${color}`}
      role="img"
      style={{ width: 16, height: 16, borderRadius: 4, border: "1px solid var(--border)", background: color }}
    />
  );
}

const iconButton = {
  width: 28,
  height: 28,
  border: "none",
  borderRadius: 6,
  background: "transparent",
  color: "var(--text-sec)",
  cursor: "pointer",
  display: "flex",
  alignItems: "center",
  justifyContent: "center",
} as const;

export function BrandCard({ brand, onEdit, onDelete }: { brand: UserBrand; onEdit: () => void; onDelete: () => void }) {
  useEffect(() => loadBrandFont(brand.font_family), [brand.font_family]);
  return (
    <li
      className="rk-brand-card"
      data-testid="brand-card"
      style={{ display: "flex", alignItems: "center", gap: 12, padding: 12, borderRadius: 12, border: "1px solid var(--border)" }}
    >
      <div
        style={{
          width: LOGO_SIDE,
          height: LOGO_SIDE,
          flexShrink: 0,
          borderRadius: 8,
          background: "var(--bg-hover)",
          display: "flex",
          alignItems: "center",
          justifyContent: "center",
          overflow: "hidden",
          fontSize: 20,
          fontWeight: 600,
        }}
      >
        {brand.logo_url ? (
          <img src={brand.logo_url} alt={`${brand.name} logo`} style={{ maxWidth: "100%", maxHeight: "100%", objectFit: "contain" }} />
        ) : (
          <span aria-hidden>{brand.name.charAt(0).toUpperCase()}</span>
        )}
      </div>
      <div style={{ flex: 1, minWidth: 0, display: "flex", flexDirection: "column", gap: 4 }}>
        <span style={{ fontWeight: 600, overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }}>{brand.name}</span>
        <span style={{ display: "flex", alignItems: "center", gap: 6, fontSize: 12, color: "var(--text-ter)" }}>
          {brand.primary_color && <Swatch color={brand.primary_color} label="Primary" />}
          {brand.secondary_color && <Swatch color={brand.secondary_color} label="Secondary" />}
          {brand.font_family && (
            <span style={{ fontFamily: `"${brand.font_family}", var(--font-sans, sans-serif)` }}>{brand.font_family}</span>
          )}
        </span>
      </div>
      <div className="rk-brand-card-actions" style={{ display: "flex", gap: 4 }}>
        <button type="button" aria-label="Edit brand" onClick={onEdit} style={iconButton}>
          <Icon name="pencil" />
        </button>
        <button type="button" aria-label="Delete brand" onClick={onDelete} style={iconButton}>
          <Icon name="trash-2" />
        </button>
      </div>
    </li>
  );
}
