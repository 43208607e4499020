import { describe, expect, it } from "vitest";

import { isBlankPixels } from "../blankImage";
import { captureElementSnapshot } from "../captureElementSnapshot";
import { dataUrlToBlob } from "../dataUrlBlob";
import { withLightTheme } from "../lightTheme";
import { snapshotGeometry } from "../snapshotGeometry";
import { isOwnDocumentObject } from "../thumbnailOwnership";

function pixels(count: number, paint: (i: number) => [number, number, number, number]): Uint8ClampedArray {
  const data = new Uint8ClampedArray(count * 4);
  for (let i = 0; i < count; i += 1) data.set(paint(i), i * 4);
  return data;
}
const SAMPLE = 96 * 96;

describe("snapshot geometry", () => {
  it.each([
    [800, 2000, { width: 800, height: 500, pixelRatio: 1.5 }],
    [800, 300, { width: 800, height: 300, pixelRatio: 1.5 }],
    [1600, 1200, { width: 1600, height: 1000, pixelRatio: 1.25 }],
    [4000, 4000, { width: 4000, height: 2500, pixelRatio: 0.5 }],
    [0, 500, null],
    [500, 0, null],
    [1, 1, { width: 1, height: 1, pixelRatio: 1.5 }],
  ])("%i x %i", (width, height, expected) => {
    expect(snapshotGeometry(width, height)).toEqual(expected);
  });
});

describe("blank test", () => {
  it.each([
    ["uniform white", pixels(SAMPLE, () => [255, 255, 255, 255]), true],
    ["fully transparent", pixels(SAMPLE, () => [0, 0, 0, 0]), true],
    ["white with noise within tolerance", pixels(SAMPLE, (i) => [250 + (i % 5), 255, 250, 255]), true],
    ["a few stray pixels (under 0.4 %)", pixels(SAMPLE, (i) => (i < 30 ? [0, 0, 0, 255] : [255, 255, 255, 255])), true],
    ["a line of text (over 0.4 %)", pixels(SAMPLE, (i) => (i < 60 ? [0, 0, 0, 255] : [255, 255, 255, 255])), false],
    [
      "transparent around a drawing",
      pixels(SAMPLE, (i) => (i < 100 ? [0, 0, 0, 255] : i < 200 ? [200, 30, 30, 255] : [0, 0, 0, 0])),
      false,
    ],
  ])("%s", (_name, data, blank) => {
    expect(isBlankPixels(data)).toBe(blank);
  });
});

describe("deleting a replaced thumbnail", () => {
  it.each([
    ["project/p1/documents/d1/uploads/thumb-1-a.png", "p1", true],
    ["project/p1/documents/d2/uploads/thumb-1-a.png", "p1", false],
    ["project/p2/documents/d1/uploads/thumb-1-a.png", "p1", false],
    ["project/p1/documents/d1/../d2/uploads/x.png", "p1", false],
    ["project/p1/documents/people/photo.png", "p1", false],
    ["project/p1/documents/d1", "p1", false],
    ["workspace/u1/documents/d1/thumb-1-a.png", null, true],
    ["workspace/u1/documents/d9/thumb-1-a.png", null, false],
    ["project/p1/documents/d1/uploads/thumb.png", null, false],
  ])("%s of project %s is its own: %s", (path, projectId, own) => {
    expect(isOwnDocumentObject(path, projectId, "d1")).toBe(own);
  });
});

describe("data URLs", () => {
  it.each([
    ["data:image/png;base64,iVBORw==", "image/png", [0x89, 0x50, 0x4e, 0x47]],
    ["data:text/plain;charset=utf-8;base64,aGk=", "text/plain", [104, 105]],
    ["data:,a%20b", "text/plain", [97, 32, 98]],
  ])("decodes %s without fetching it", async (url, type, bytes) => {
    const blob = dataUrlToBlob(url);
    expect(blob.type).toBe(type);
    expect([...new Uint8Array(await blob.arrayBuffer())]).toEqual(bytes);
  });

  it("refuses anything else", () => {
    expect(() => dataUrlToBlob("https://example.com/a.png")).toThrow("Not a data URL");
  });
});

describe("element snapshot", () => {
  it("gives nothing for a detached element or one without size", async () => {
    expect(await captureElementSnapshot(document.createElement("div"))).toBeNull();
    const attached = document.body.appendChild(document.createElement("div"));
    expect(await captureElementSnapshot(attached)).toBeNull();
    expect(await captureElementSnapshot(null)).toBeNull();
  });

  it("reads a dark page in light colours and restores its classes and attributes", () => {
    const root = document.documentElement;
    root.classList.add("dark");
    const host = document.body.appendChild(document.createElement("div"));
    host.setAttribute("data-color-scheme", "dark");
    const inner = host.appendChild(document.createElement("div"));
    const styleCount = document.head.querySelectorAll("style").length;
    const seen = withLightTheme(inner, () => [root.className, host.getAttribute("data-color-scheme")]);
    expect(seen).toEqual(["light", "light"]);
    expect(root.classList.contains("dark")).toBe(true);
    expect(root.classList.contains("light")).toBe(false);
    expect(host.getAttribute("data-color-scheme")).toBe("dark");
    expect(document.head.querySelectorAll("style")).toHaveLength(styleCount);
    root.classList.remove("dark");
    host.remove();
  });
});
