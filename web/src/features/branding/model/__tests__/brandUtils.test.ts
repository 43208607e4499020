import { afterEach, describe, expect, it } from "vitest";

import { BRAND_FONT_STYLESHEET_URL } from "@/lib/deployment/buildSettings";
import { formatLastUpdated, hasCustomBranding, loadBrandFont } from "../brandUtils";

describe("custom branding", () => {
  it.each([
    [null, false],
    [{ primary_color: "#4A90A4", logo_url: null, font_family: null, name: "Acme" }, false],
    [{ primary_color: "#112233" }, true],
    [{ primary_color: null, logo_url: "https://cdn.example/l.png" }, true],
    [{ font_family: "Inter" }, true],
    [{ primary_color: "" }, false],
  ])("%j is custom: %s", (branding, expected) => {
    expect(hasCustomBranding(branding)).toBe(expected);
  });
});

describe("last updated", () => {
  it.each([
    [undefined, "UTC", "12h", ""],
    ["not a date", "UTC", "12h", ""],
    ["2026-03-04T15:05:00Z", "UTC", "12h", "Mar 4, 2026, 3:05 PM UTC"],
    ["2026-03-04T15:05:00Z", "UTC", "24h", "Mar 4, 2026, 15:05 UTC"],
    ["2026-03-04T15:05:00Z", "Nowhere/Atlantis", "12h", ""],
  ] as const)("%s in %s (%s) reads %j", (iso, zone, format, expected) => {
    expect(formatLastUpdated(iso, zone, format)).toBe(expected);
  });
});

describe("brand font stylesheet", () => {
  afterEach(() => {
    document.head.querySelectorAll("link[id^='gfont-']").forEach((link) => link.remove());
  });

  it("adds one link per font, asking for weights 400 to 700", () => {
    loadBrandFont("Open Sans");
    loadBrandFont("Open Sans");
    const links = document.head.querySelectorAll("link#gfont-open-sans");
    expect(links).toHaveLength(1);
    const link = links[0] as HTMLLinkElement;
    expect(link.rel).toBe("stylesheet");
    expect(link.getAttribute("href")).toBe(`${BRAND_FONT_STYLESHEET_URL}?family=Open%20Sans:wght@400;500;600;700&display=swap`);
  });

  it("adds nothing for an empty name", () => {
    loadBrandFont("");
    loadBrandFont(null);
    expect(document.head.querySelectorAll("link[id^='gfont-']")).toHaveLength(0);
  });
});
