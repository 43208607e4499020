// @vitest-environment node
import { readFile } from "node:fs/promises";

import { describe, expect, it } from "vitest";

import { readArtwork, REGISTRY_FILE, renderRegistry } from "../spriteRegistry.mjs";

const svg = (body: string, viewBox = "0 0 100 50") => `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${viewBox}">${body}</svg>`;
const read = (body: string, viewBox?: string) => readArtwork("t.svg", svg(body, viewBox)).record;

describe("the sprite registry generator", () => {
  it("keeps the committed registry in step with the artworks", async () => {
    expect(await readFile(REGISTRY_FILE, "utf8")).toBe(await renderRegistry());
  });

  it("reads the view box, the drawn extent, anchors and token boxes", () => {
    const record = read(
      `<defs><rect x="-50" y="-50" width="500" height="500"/></defs>
       <g data-paint="body" fill="#CDCAC6"><rect x="10" y="10" width="20" height="10" rx="3"/><circle cx="50" cy="25" r="5"/></g>
       <path d="M 60 40 L 70 48" fill="none"/>
       <rect x="80" y="0" width="5" height="5" fill="none"/>
       <circle id="rk-anchor-yoke" cx="30" cy="21" r="2" fill="none"/>`,
    );
    expect(record).toEqual({
      file: "t.svg",
      viewBox: { width: 100, height: 50 },
      // The unpainted path and rectangle and the marker count in no box; the definition neither.
      extent: { left: 10, top: 10, right: 55, bottom: 30 },
      anchors: { yoke: { x: 30, y: 21 } },
      anchorIds: { yoke: "rk-anchor-yoke" },
      fills: { body: { left: 10, top: 10, right: 55, bottom: 30, count: 2 } },
    });
  });

  it.each([
    ["a rotation about a point", `<g transform="translate(10 0) rotate(90 50 25)"><rect x="40" y="20" width="20" height="10"/></g>`, [55, 15, 65, 35]],
    ["a stroke, half of it outside", `<line x1="0" y1="45" x2="100" y2="45" stroke="#000" stroke-width="2"/>`, [-1, 44, 101, 46]],
    ["a stroke width scaled by its group", `<g transform="scale(2)"><line x1="0" y1="10" x2="10" y2="10" stroke="#000" stroke-width="2"/></g>`, [-2, 18, 22, 22]],
    ["an arc bulging past its ends", `<path d="M 0 10 A 10 10 0 0 1 20 10 Z"/>`, [0, 0, 20, 10]],
    ["a polygon", `<polygon points="5,5 15,2 9,12"/>`, [5, 2, 15, 12]],
  ])("measures %s", (_what, body, [left, top, right, bottom]) => {
    expect(read(body).extent).toEqual({ left, top, right, bottom });
  });

  it("counts each element a group paints with its token", () => {
    const record = read(
      `<g data-paint="shadow" fill="#000"><rect x="0" y="0" width="1" height="1"/><g><rect x="4" y="4" width="1" height="1"/></g><rect data-paint="ink" x="9" y="9" width="1" height="1"/></g>`,
    );
    expect(record.fills).toEqual({
      ink: { left: 9, top: 9, right: 10, bottom: 10, count: 1 },
      shadow: { left: 0, top: 0, right: 5, bottom: 5, count: 2 },
    });
  });

  it.each([
    ["not XML", "<svg><g></svg>", /not well-formed XML/],
    ["a view box off the origin", svg("<rect width='1' height='1'/>", "1 0 10 10"), /view box must start at 0 0/],
    ["no view box", `<svg xmlns="http://www.w3.org/2000/svg"><rect width="1" height="1"/></svg>`, /needs a view box/],
    ["an unknown anchor", svg(`<rect width="1" height="1"/><circle id="rk-anchor-nose" r="1"/>`), /unknown anchor "nose"/],
    ["an unknown token", svg(`<rect data-paint="chrome" width="1" height="1"/>`), /unknown token "chrome"/],
    ["a style attribute", svg(`<rect style="fill:red" width="1" height="1"/>`), /use presentation attributes/],
    ["text", svg(`<text>x</text>`), /<text> is not supported/],
    ["nothing drawn", svg(`<circle id="rk-anchor-yoke" r="1" fill="none"/>`), /draws nothing/],
    ["an unreadable length", svg(`<rect width="1cm" height="1"/>`), /width="1cm", which is not a plain number/],
  ])("refuses %s", (_what, text, message) => {
    expect(() => readArtwork("t.svg", text)).toThrow(message);
  });
});
