import { readFileSync } from "node:fs";
import { join } from "node:path";

import { describe, expect, it } from "vitest";

import { DG_ICON_ARTWORK, DG_ICON_NAMES } from "../dgIconArtwork";

const FOLDER = "../../icons/";
const FILES = Object.keys(import.meta.glob("../../icons/*.svg"));

// Vite inlines small assets as data URLs and serves larger ones from the source tree.
function artworkText(url: string): string {
  const inline = "data:image/svg+xml,";
  if (url.startsWith(inline)) return decodeURIComponent(url.slice(inline.length));
  return readFileSync(join(process.cwd(), url), "utf8");
}

describe("diagram icon artwork", () => {
  it("holds 41 distinct names and no artwork outside them", () => {
    expect(new Set(DG_ICON_NAMES).size).toBe(41);
    const names = FILES.map((path) => path.slice(FOLDER.length, -".svg".length));
    expect(names.sort()).toEqual([...DG_ICON_NAMES].sort());
  });

  it.each(DG_ICON_NAMES)("%s ships as a 24 x 24 SVG", (name) => {
    const doc = new DOMParser().parseFromString(artworkText(DG_ICON_ARTWORK[name]), "image/svg+xml");
    expect(doc.getElementsByTagName("parsererror")).toHaveLength(0);
    const root = doc.documentElement;
    expect(root.namespaceURI).toBe("http://www.w3.org/2000/svg");
    expect(root.localName).toBe("svg");
    expect(root.getAttribute("viewBox")).toBe("0 0 24 24");
    // An artwork that draws nothing would mask the icon away entirely.
    expect(root.querySelectorAll("path, circle, rect").length).toBeGreaterThan(0);
  });
});
