// Generates the diagram's sprite registry from its artworks: for every SVG in the art folder,
// its view box, the box of its drawn art, its anchor points (the centres of the elements with
// id "rk-anchor-<name>") and, per paint token (the `data-paint` attribute of an element or of a
// group around it), the box of the elements painted with it and how many there are.
//
// Boxes are those of the geometry after every transform, grown by half the stroke width where a
// stroke is painted. Anchor markers are not art: they count in no box. Elements that paint
// nothing (no fill and no stroke), and everything inside definitions, count in no box either.
//
// `node build/spriteRegistry.mjs` (npm run sprites) writes the registry beside the artworks,
// and only when its content changed; the page build runs it first.
import { readdir, readFile, rename, writeFile } from "node:fs/promises";
import { basename, join } from "node:path";
import { fileURLToPath } from "node:url";

import { DOMParser } from "@xmldom/xmldom";
import * as prettier from "prettier";
import { svgPathBbox } from "svg-path-bbox";
import svgpath from "svgpath";

export const ART_DIR = fileURLToPath(new URL("../src/features/diagrams/art/", import.meta.url));
export const REGISTRY_FILE = join(ART_DIR, "spriteRegistry.ts");

export const ANCHOR_NAMES = ["throat", "emitter-tab", "yoke", "column-tip", "camera", "base", "knuckle"];
export const PAINT_TOKENS = ["body", "film-shadow-teal", "highlight", "ink", "inset", "kodak", "shadow", "structure", "surface"];

const ANCHOR_PREFIX = "rk-anchor-";
const SHAPES = new Set(["path", "rect", "circle", "ellipse", "line", "polyline", "polygon"]);
// Containers that only define things drawn elsewhere, or nothing.
const DEFINITIONS = new Set(["defs", "clipPath", "mask", "pattern", "symbol", "marker", "linearGradient", "radialGradient", "filter", "title", "desc", "metadata"]);
const CONTAINERS = new Set(["svg", "g", "a"]);

class ArtworkError extends Error {}

const fail = (file, message) => {
  throw new ArtworkError(`${file}: ${message}`);
};

const number = (file, element, name, fallback) => {
  const raw = element.getAttribute(name);
  if (raw === null || raw === "") {
    if (fallback === undefined) fail(file, `<${element.tagName}> needs the attribute ${name}`);
    return fallback;
  }
  const value = Number(raw);
  if (!Number.isFinite(value)) fail(file, `<${element.tagName}> has ${name}="${raw}", which is not a plain number`);
  return value;
};

const pointList = (file, element) => {
  const values = (element.getAttribute("points") ?? "").trim().split(/[\s,]+/).filter(Boolean).map(Number);
  if (values.length < 4 || values.length % 2 || values.some((v) => !Number.isFinite(v)))
    fail(file, `<${element.tagName}> has an unreadable points list`);
  const pairs = [];
  for (let i = 0; i < values.length; i += 2) pairs.push(`${values[i]} ${values[i + 1]}`);
  return pairs;
};

// Every shape as path data, so that one library turns and measures them all alike.
function shapePath(file, element) {
  const n = (name, fallback) => number(file, element, name, fallback);
  switch (element.tagName) {
    case "path": {
      const d = element.getAttribute("d");
      if (!d) fail(file, "<path> without path data");
      return d;
    }
    case "rect": {
      const [x, y, w, h] = [n("x", 0), n("y", 0), n("width"), n("height")];
      const rxRaw = element.getAttribute("rx");
      const ryRaw = element.getAttribute("ry");
      let rx = rxRaw === null ? (ryRaw === null ? 0 : n("ry")) : n("rx");
      let ry = ryRaw === null ? rx : n("ry");
      rx = Math.min(rx, w / 2);
      ry = Math.min(ry, h / 2);
      if (!rx || !ry) return `M${x} ${y}H${x + w}V${y + h}H${x}Z`;
      return (
        `M${x + rx} ${y}H${x + w - rx}A${rx} ${ry} 0 0 1 ${x + w} ${y + ry}V${y + h - ry}` +
        `A${rx} ${ry} 0 0 1 ${x + w - rx} ${y + h}H${x + rx}A${rx} ${ry} 0 0 1 ${x} ${y + h - ry}` +
        `V${y + ry}A${rx} ${ry} 0 0 1 ${x + rx} ${y}Z`
      );
    }
    case "circle":
    case "ellipse": {
      const [cx, cy] = [n("cx", 0), n("cy", 0)];
      const rx = element.tagName === "circle" ? n("r") : n("rx");
      const ry = element.tagName === "circle" ? rx : n("ry");
      return `M${cx - rx} ${cy}A${rx} ${ry} 0 1 0 ${cx + rx} ${cy}A${rx} ${ry} 0 1 0 ${cx - rx} ${cy}Z`;
    }
    case "line":
      return `M${n("x1", 0)} ${n("y1", 0)}L${n("x2", 0)} ${n("y2", 0)}`;
    case "polyline":
      return `M${pointList(file, element).join("L")}`;
    case "polygon":
      return `M${pointList(file, element).join("L")}Z`;
  }
  return fail(file, `<${element.tagName}> cannot be measured`);
}

// Presentation attributes inherit from the groups around an element; a style attribute would
// hide them from this reading, so the artworks do without.
const inherited = (element, name) => {
  for (let at = element; at && at.nodeType === 1; at = at.parentNode) {
    const value = at.getAttribute(name);
    if (value !== null && value !== "") return value;
  }
  return null;
};

const transformOf = (element) => {
  const chain = [];
  for (let at = element; at && at.nodeType === 1; at = at.parentNode) {
    const transform = at.getAttribute("transform");
    if (transform) chain.unshift(transform);
  }
  return chain.join(" ");
};

const round = (value) => {
  const rounded = Math.round(value * 1e6) / 1e6;
  return Object.is(rounded, -0) ? 0 : rounded;
};

const union = (a, b) =>
  a ? { left: Math.min(a.left, b.left), top: Math.min(a.top, b.top), right: Math.max(a.right, b.right), bottom: Math.max(a.bottom, b.bottom) } : b;

function measure(file, element) {
  const transform = transformOf(element);
  const path = svgpath(shapePath(file, element));
  const [left, top, right, bottom] = svgPathBbox((transform ? path.transform(transform) : path).toString());
  const stroke = inherited(element, "stroke");
  if (!stroke || stroke === "none") return { left, top, right, bottom };
  // A stroke straddles the outline; under a scaling transform its width scales alike.
  const unit = transform ? svgPathBbox(svgpath("M0 0L1 0M0 0L0 1").transform(transform).toString()) : [0, 0, 1, 1];
  const scale = Math.sqrt(Math.abs((unit[2] - unit[0]) * (unit[3] - unit[1]))) || 1;
  const half = (number(file, element, "stroke-width", Number(inherited(element, "stroke-width") ?? 1)) * scale) / 2;
  return { left: left - half, top: top - half, right: right + half, bottom: bottom + half };
}

const paints = (element) => {
  const fill = inherited(element, "fill") ?? "black";
  const stroke = inherited(element, "stroke") ?? "none";
  return fill !== "none" || stroke !== "none";
};

// One artwork's record.
export function readArtwork(file, text) {
  let problem = null;
  const onError = (level, message) => {
    if (level !== "warning") problem ??= message;
  };
  let document;
  try {
    document = new DOMParser({ onError }).parseFromString(text, "image/svg+xml");
  } catch (error) {
    problem ??= error instanceof Error ? error.message : String(error);
  }
  if (problem || !document) fail(file, `is not well-formed XML: ${problem}`);
  const root = document.documentElement;
  if (!root || root.tagName !== "svg") fail(file, "has no <svg> root element");
  const viewBox = (root.getAttribute("viewBox") ?? "").trim().split(/[\s,]+/).map(Number);
  if (viewBox.length !== 4 || viewBox.some((v) => !Number.isFinite(v)) || viewBox[2] <= 0 || viewBox[3] <= 0)
    fail(file, "needs a view box of four numbers with a positive width and height");
  if (viewBox[0] !== 0 || viewBox[1] !== 0) fail(file, "its view box must start at 0 0");

  let extent = null;
  const anchors = {};
  const fills = {};
  const visit = (element) => {
    for (let child = element.firstChild; child; child = child.nextSibling) {
      if (child.nodeType !== 1) continue;
      const tag = child.tagName;
      if (DEFINITIONS.has(tag)) continue;
      if (child.getAttribute("style")) fail(file, `<${tag}> has a style attribute; use presentation attributes instead`);
      if (inherited(child, "display") === "none") continue;
      const id = child.getAttribute("id") ?? "";
      if (id.startsWith(ANCHOR_PREFIX)) {
        const name = id.slice(ANCHOR_PREFIX.length);
        if (!ANCHOR_NAMES.includes(name)) fail(file, `names an unknown anchor "${name}" (known: ${ANCHOR_NAMES.join(", ")})`);
        if (!SHAPES.has(tag)) fail(file, `the marker ${id} must be a shape, not <${tag}>`);
        const box = measure(file, child);
        anchors[name] = { x: round((box.left + box.right) / 2), y: round((box.top + box.bottom) / 2) };
        continue;
      }
      if (CONTAINERS.has(tag)) {
        visit(child);
        continue;
      }
      if (!SHAPES.has(tag)) fail(file, `<${tag}> is not supported in diagram artwork`);
      if (!paints(child)) continue;
      const box = measure(file, child);
      extent = union(extent, box);
      const token = inherited(child, "data-paint");
      if (token === null) continue;
      if (!PAINT_TOKENS.includes(token)) fail(file, `paints with an unknown token "${token}" (known: ${PAINT_TOKENS.join(", ")})`);
      const before = fills[token];
      fills[token] = { ...union(before, box), count: (before?.count ?? 0) + 1 };
    }
  };
  visit(root);
  if (!extent) fail(file, "draws nothing");

  const name = basename(file, ".svg");
  const sorted = (record) => Object.fromEntries(Object.entries(record).sort(([a], [b]) => (a < b ? -1 : 1)));
  const roundBox = (box) => ({ left: round(box.left), top: round(box.top), right: round(box.right), bottom: round(box.bottom) });
  return {
    name,
    record: {
      file,
      viewBox: { width: round(viewBox[2]), height: round(viewBox[3]) },
      extent: roundBox(extent),
      anchors: sorted(anchors),
      anchorIds: sorted(Object.fromEntries(Object.keys(anchors).map((anchor) => [anchor, `${ANCHOR_PREFIX}${anchor}`]))),
      fills: sorted(Object.fromEntries(Object.entries(fills).map(([token, box]) => [token, { ...roundBox(box), count: box.count }]))),
    },
  };
}

const HEADER = `// Generated by web/build/spriteRegistry.mjs from the SVG artworks in this folder (npm run
// sprites); do not edit. Every number is in the artwork's own units.
`;

// The registry module for the artworks in a folder, formatted as the repository formats it.
export async function renderRegistry(artDir = ART_DIR) {
  const files = (await readdir(artDir)).filter((file) => file.endsWith(".svg")).sort();
  const records = [];
  for (const file of files) records.push(readArtwork(file, await readFile(join(artDir, file), "utf8")));
  const source = [
    HEADER,
    `export const SPRITE_ANCHOR_NAMES = ${JSON.stringify(ANCHOR_NAMES)} as const;`,
    `export const SPRITE_PAINT_TOKENS = ${JSON.stringify(PAINT_TOKENS)} as const;`,
    "",
    `export const SPRITE_REGISTRY = {`,
    ...records.map(({ name, record }) => `  ${JSON.stringify(name)}: ${JSON.stringify(record)},`),
    `} as const;`,
    "",
  ].join("\n");
  const options = (await prettier.resolveConfig(join(artDir, "spriteRegistry.ts"))) ?? {};
  return prettier.format(source, { ...options, parser: "typescript" });
}

// Writes the registry when it changed, through a temporary file so that a reader never sees
// half of one.
export async function writeRegistry(artDir = ART_DIR) {
  const target = join(artDir, "spriteRegistry.ts");
  const next = await renderRegistry(artDir);
  const current = await readFile(target, "utf8").catch(() => null);
  if (current === next) return false;
  const temporary = `${target}.${process.pid}.tmp`;
  await writeFile(temporary, next);
  await rename(temporary, target);
  return true;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  try {
    if (await writeRegistry()) console.log(`sprites: wrote ${REGISTRY_FILE}`);
  } catch (error) {
    console.error(error instanceof ArtworkError ? `sprites: ${error.message}` : error);
    process.exitCode = 1;
  }
}
