// What the public share pages need of a branding: whether it is custom, the footer's date and
// the brand font's stylesheet.
import { BRAND_FONT_STYLESHEET_URL } from "@/lib/deployment/buildSettings";
import { timeFormatOptions, type TimeFormat } from "@/lib/time/timeFormat";
import { DEFAULT_BRAND_COLOR } from "./brand";

/** The branding fields a share page reads from its snapshot. */
export interface PageBranding {
  logo_url?: string | null;
  name?: string | null;
  primary_color?: string | null;
  font_family?: string | null;
}

/** The branding fields of a public page's payload, each kept only when it is text; null for no brand. */
export function readPageBranding(value: unknown): PageBranding | null {
  if (value === null || typeof value !== "object" || Array.isArray(value)) return null;
  const brand = value as Record<string, unknown>;
  const text = (field: unknown) => (typeof field === "string" ? field : null);
  return {
    name: text(brand.name),
    logo_url: text(brand.logo_url),
    primary_color: text(brand.primary_color),
    font_family: text(brand.font_family),
  };
}

export function hasCustomBranding(branding: PageBranding | null | undefined): boolean {
  if (!branding) return false;
  return (
    Boolean(branding.logo_url) ||
    (Boolean(branding.primary_color) && branding.primary_color !== DEFAULT_BRAND_COLOR) ||
    Boolean(branding.font_family)
  );
}

/** "Mar 4, 2026, 3:05 PM GMT+1"-style text; empty for a missing or unreadable date. */
export function formatLastUpdated(iso: string | null | undefined, timeZone?: string, timeFormat: TimeFormat = "12h"): string {
  if (!iso) return "";
  const date = new Date(iso);
  if (Number.isNaN(date.getTime())) return "";
  try {
    return new Intl.DateTimeFormat("en-US", {
      month: "short",
      day: "numeric",
      year: "numeric",
      ...timeFormatOptions(timeFormat),
      timeZoneName: "short",
      ...(timeZone ? { timeZone } : {}),
    }).format(date);
  } catch {
    return "";
  }
}

export function brandFontLinkId(name: string): string {
  return `gfont-${name.replace(/\s+/g, "-").toLowerCase()}`;
}

export function brandFontStylesheetUrl(name: string): string {
  return `${BRAND_FONT_STYLESHEET_URL}?family=${encodeURIComponent(name)}:wght@400;500;600;700&display=swap`;
}

/** Adds the font's stylesheet to the document once; nothing for an empty name. */
export function loadBrandFont(name: string | null | undefined): void {
  if (!name || typeof document === "undefined") return;
  const id = brandFontLinkId(name);
  if (document.getElementById(id)) return;
  const link = document.createElement("link");
  link.id = id;
  link.rel = "stylesheet";
  link.href = brandFontStylesheetUrl(name);
  document.head.appendChild(link);
}
