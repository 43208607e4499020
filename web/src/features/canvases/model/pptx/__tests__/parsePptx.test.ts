import JSZip from "jszip";
import { describe, expect, it } from "vitest";

import type { DeckPlaceholder, DeckText } from "../deckModel";
import { deckDescriptor } from "../deckModel";
import { parsePptxToDeck } from "../parsePptx";

const NS =
  'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"';
// 9525 EMU to a canvas unit: a deck of this size keeps the numbers readable.
const CANVAS = { cx: 1920 * 9525, cy: 1080 * 9525 };
const u = (units: number) => Math.round(units * 9525);

const rels = (entries: [string, string, string][]) =>
  `<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">${entries
    .map(([id, type, target]) => `<Relationship Id="${id}" Type="http://schemas.openxmlformats.org/${type}" Target="${target}"/>`)
    .join("")}</Relationships>`;

const xfrm = (x: number, y: number, w: number, h: number, tag = "a:xfrm") =>
  `<${tag}><a:off x="${u(x)}" y="${u(y)}"/><a:ext cx="${u(w)}" cy="${u(h)}"/></${tag}>`;

const text = (body: string, size = 1800, color = "") =>
  `<p:txBody><a:bodyPr/><a:p><a:r><a:rPr sz="${size}">${color ? `<a:solidFill><a:srgbClr val="${color}"/></a:solidFill>` : ""}</a:rPr><a:t>${body}</a:t></a:r></a:p></p:txBody>`;

const spTree = (shapes: string) => `<p:cSld><p:spTree>${shapes}</p:spTree></p:cSld>`;
const slideXml = (shapes: string, bg = "") =>
  `<p:sld ${NS}><p:cSld>${bg ? `<p:bg><p:bgPr><a:solidFill><a:srgbClr val="${bg}"/></a:solidFill></p:bgPr></p:bg>` : ""}<p:spTree>${shapes}</p:spTree></p:cSld></p:sld>`;

interface DeckSource {
  size?: { cx: number; cy: number };
  slides: string[];
  layout?: string;
  media?: Record<string, string>;
  slideRels?: [string, string, string][];
}

async function pptx({ size = CANVAS, slides, layout = spTree(""), media = {}, slideRels = [] }: DeckSource): Promise<Blob> {
  const zip = new JSZip();
  zip.file(
    "ppt/presentation.xml",
    `<p:presentation ${NS}><p:sldIdLst>${slides.map((_, i) => `<p:sldId id="${256 + i}" r:id="rId${i + 1}"/>`).join("")}</p:sldIdLst><p:sldSz cx="${size.cx}" cy="${size.cy}"/></p:presentation>`,
  );
  zip.file(
    "ppt/_rels/presentation.xml.rels",
    rels(slides.map((_, i) => [`rId${i + 1}`, "officeDocument/2006/relationships/slide", `slides/slide${i + 1}.xml`])),
  );
  slides.forEach((xml, i) => {
    zip.file(`ppt/slides/slide${i + 1}.xml`, xml);
    zip.file(
      `ppt/slides/_rels/slide${i + 1}.xml.rels`,
      rels([["rLayout", "officeDocument/2006/relationships/slideLayout", "../slideLayouts/slideLayout1.xml"], ...slideRels]),
    );
  });
  zip.file("ppt/slideLayouts/slideLayout1.xml", `<p:sldLayout ${NS}>${layout}</p:sldLayout>`);
  for (const [path, bytes] of Object.entries(media)) zip.file(path, bytes);
  return new Blob([await zip.generateAsync({ type: "arraybuffer" })]);
}

// Positions to a thousandth of a unit: EMU conversions leave float dust.
const rounded = <T extends object>(shape: T): T =>
  Object.fromEntries(
    Object.entries(shape).map(([key, value]) => [key, typeof value === "number" ? Math.round(value * 1000) / 1000 : value]),
  ) as T;

const only = async (source: DeckSource) => (await parsePptxToDeck(await pptx(source))).slides[0]!.shapes.map(rounded);

describe("parsePptxToDeck", () => {
  it("refuses what is not a presentation, naming the missing part", async () => {
    await expect(parsePptxToDeck(new Blob(["plain text"]))).rejects.toThrow("Not a valid PPTX: missing ppt/presentation.xml");
    const zip = new JSZip();
    zip.file("ppt/presentation.xml", `<p:presentation ${NS}/>`);
    await expect(parsePptxToDeck(new Blob([await zip.generateAsync({ type: "arraybuffer" })]))).rejects.toThrow(
      "Not a valid PPTX: missing presentation.xml.rels",
    );
  });

  it("stretches a 4:3 deck onto the slide, so a shape at the right edge stays there", async () => {
    const [shape] = await only({
      size: { cx: 9144000, cy: 6858000 },
      slides: [
        slideXml(
          `<p:sp><p:spPr><a:xfrm><a:off x="8144000" y="0"/><a:ext cx="1000000" cy="6858000"/></a:xfrm><a:prstGeom prst="rect"/><a:solidFill><a:srgbClr val="E03131"/></a:solidFill></p:spPr></p:sp>`,
        ),
      ],
    });
    expect(shape).toMatchObject({ kind: "geo", geo: "rectangle", color: "red", fill: "fill", h: 1080 });
    expect(shape!.kind === "geo" && shape!.x + shape!.w).toBeCloseTo(1920);
  });

  it("gives 18-point text on a 13.333-inch deck 36 px: size l at scale 1", async () => {
    const [shape] = await only({
      size: { cx: 12192000, cy: 6858000 },
      slides: [
        slideXml(`<p:sp><p:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="6096000" cy="1000000"/></a:xfrm></p:spPr>${text("Title")}</p:sp>`),
      ],
    });
    expect(shape).toMatchObject({ kind: "text", plainText: "Title", size: "l", scale: 1, x: 0, w: 960, textAlign: "start" });
  });

  it("puts white text on a black slide in grey over a black background, inset in its text box", async () => {
    const deck = await parsePptxToDeck(
      await pptx({
        slides: [
          slideXml(
            `<p:sp><p:nvSpPr><p:cNvPr id="2" name="t"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr><p:spPr>${xfrm(100, 100, 400, 80)}</p:spPr>${text("Night", 1800, "FFFFFF")}</p:sp>`,
            "000000",
          ),
        ],
      }),
    );
    expect(deck.slides[0]!.background).toBe("black");
    const [shape] = (deck.slides[0]!.shapes as DeckText[]).map(rounded);
    expect(shape).toMatchObject({ kind: "text", color: "grey", x: 109.6, y: 104.8, w: 380.8, h: 80 });
  });

  it("places a group's children where the group puts them", async () => {
    const group = `<p:grpSp><p:grpSpPr><a:xfrm><a:off x="${u(1000)}" y="${u(500)}"/><a:ext cx="${u(200)}" cy="${u(100)}"/><a:chOff x="${u(0)}" y="${u(0)}"/><a:chExt cx="${u(400)}" cy="${u(200)}"/></a:xfrm></p:grpSpPr><p:sp><p:spPr>${xfrm(200, 100, 200, 100)}<a:prstGeom prst="ellipse"/><a:ln><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln></p:spPr></p:sp></p:grpSp>`;
    const [shape] = await only({ slides: [slideXml(group)] });
    expect(shape).toMatchObject({ kind: "geo", geo: "ellipse", fill: "none", x: 1100, y: 550, w: 100, h: 50 });
  });

  it.each([
    ["an empty outline", "<a:ln></a:ln>", "", ["text"]],
    ["an outline of the style's line", "<a:ln/>", '<p:style><a:lnRef idx="1"/></p:style>', ["geo", "text"]],
    ["a coloured outline", '<a:ln><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln>', "", ["geo", "text"]],
    ["a cleared outline", "<a:ln><a:noFill/></a:ln>", '<p:style><a:lnRef idx="1"/></p:style>', ["text"]],
  ])("draws the box of a text with %s only when it shows", async (_name, ln, style, kinds) => {
    const shapes = await only({
      slides: [
        slideXml(`<p:sp><p:spPr>${xfrm(0, 0, 400, 80)}<a:prstGeom prst="rect"/><a:noFill/>${ln}</p:spPr>${style}${text("Pier")}</p:sp>`),
      ],
    });
    expect(shapes.map((shape) => shape.kind)).toEqual(kinds);
  });

  it("takes a placeholder's position from its layout when the slide gives none", async () => {
    const layout = spTree(
      `<p:sp><p:nvSpPr><p:cNvPr id="2" name="Title"/><p:cNvSpPr/><p:nvPr><p:ph type="title"/></p:nvPr></p:nvSpPr><p:spPr>${xfrm(80, 60, 1760, 200)}</p:spPr></p:sp>`,
    );
    const [shape] = await only({
      layout,
      slides: [
        slideXml(
          `<p:sp><p:nvSpPr><p:cNvPr id="2" name="Title"/><p:cNvSpPr/><p:nvPr><p:ph type="title"/></p:nvPr></p:nvSpPr><p:spPr/>${text("Harbour Lights")}</p:sp>`,
        ),
      ],
    });
    expect(shape).toMatchObject({ kind: "text", plainText: "Harbour Lights", x: 80, y: 60, w: 1760 });
  });

  it("turns hairline rectangles and connectors into lines, and tables into placeholders", async () => {
    const shapes = await only({
      slides: [
        slideXml(
          [
            `<p:sp><p:spPr>${xfrm(10, 20, 200, 2)}<a:prstGeom prst="rect"/><a:solidFill><a:srgbClr val="FFFFFF"/></a:solidFill></p:spPr></p:sp>`,
            `<p:cxnSp><p:spPr>${xfrm(0, 0, 0, 300)}<a:prstGeom prst="line"/><a:ln><a:solidFill><a:srgbClr val="4263EB"/></a:solidFill></a:ln></p:spPr></p:cxnSp>`,
            `<p:graphicFrame>${xfrm(300, 300, 20, 600, "p:xfrm")}<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"/></a:graphic></p:graphicFrame>`,
            `<p:sp><p:spPr>${xfrm(0, 0, 50, 50)}<a:prstGeom prst="cloud"/><a:solidFill><a:srgbClr val="000000"/></a:solidFill></p:spPr></p:sp>`,
          ].join(""),
        ),
      ],
    });
    expect(shapes).toEqual([
      { kind: "line", x: 10, y: 20, dx: 200, dy: 0, color: "grey" },
      { kind: "line", x: 0, y: 0, dx: 1, dy: 300, color: "blue" },
      { kind: "placeholder", x: 300, y: 300, w: 40, h: 600, placeholderType: "table", label: "Table could not be imported" },
    ]);
  });

  it("lists each picture once with its type, and a picture whose file is missing becomes a placeholder", async () => {
    const pic = (rId: string, x: number) =>
      `<p:pic><p:blipFill><a:blip r:embed="${rId}"/></p:blipFill><p:spPr>${xfrm(x, 0, 320, 180)}</p:spPr></p:pic>`;
    const deck = await parsePptxToDeck(
      await pptx({
        slides: [slideXml(pic("rImg", 0) + pic("rImg", 400) + pic("rGone", 800))],
        slideRels: [
          ["rImg", "officeDocument/2006/relationships/image", "../media/image1.PNG"],
          ["rGone", "officeDocument/2006/relationships/image", "../media/missing.png"],
        ],
        media: { "ppt/media/image1.PNG": "png bytes" },
      }),
    );
    expect(deck.images.map(({ rId, slideIndex, filename, contentType }) => ({ rId, slideIndex, filename, contentType }))).toEqual([
      { rId: "rImg", slideIndex: 0, filename: "image1.PNG", contentType: "image/png" },
    ]);
    expect(deck.slides[0]!.shapes.map((shape) => shape.kind)).toEqual(["image", "image", "placeholder"]);
    expect(deck.totalShapes).toBe(3);

    const stored = deckDescriptor(deck, new Map([["0:rImg", { url: "https://sync.test/assets/a.png", width: 640, height: 360 }]]));
    expect(rounded(stored.slides[0]!.shapes[1]!)).toEqual({
      kind: "image",
      x: 400,
      y: 0,
      w: 320,
      h: 180,
      url: "https://sync.test/assets/a.png",
      imageW: 640,
      imageH: 360,
    });
    expect((deckDescriptor(deck, new Map()).slides[0]!.shapes[0] as DeckPlaceholder).label).toBe("Image could not be imported");
  });
});
