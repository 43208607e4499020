// Reads a scenery kind's artwork with the browser's SVG and canvas paths, which measure and
// hit-test curves exactly, and samples its outline from them.
import { sceneryEntry } from "../../model/scenery";
import type { SceneryKind } from "../../model/sceneryKinds";
import { type Affine, composeAffine, IDENTITY } from "../model/affine";
import { type ArtOutline, type MeasuredElement, sampleOutline } from "../model/artOutline";
import { elementPathData } from "../model/artPathData";

const SVG_NS = "http://www.w3.org/2000/svg";
const FILLED_TAGS = new Set(["path", "rect", "circle", "ellipse", "polygon"]);
// The tree's crown hangs above the lights; only its trunk, the first element, catches them.
const FIRST_ELEMENT_ONLY: ReadonlySet<SceneryKind> = new Set(["tree"]);

let hitContext: CanvasRenderingContext2D | null | undefined;

// Null where the browser cannot measure SVG paths or hit-test 2D paths.
function hitTesting(): CanvasRenderingContext2D | null {
  if (hitContext !== undefined) return hitContext;
  hitContext = null;
  if (typeof document === "undefined" || typeof Path2D !== "function" || typeof DOMParser !== "function") return hitContext;
  const path = document.createElementNS(SVG_NS, "path");
  if (typeof path.getTotalLength !== "function" || typeof path.getPointAtLength !== "function") return hitContext;
  hitContext = document.createElement("canvas").getContext("2d");
  return hitContext;
}

// An inherited presentation value: the nearest element that sets it, in its style or attribute.
function inherited(element: Element, attribute: string, property: "fill" | "fillRule"): string | null {
  for (let node: Element | null = element; node; node = node.parentElement) {
    const styled = (node as SVGElement).style?.[property];
    if (styled) return styled;
    const value = node.getAttribute(attribute);
    if (value !== null) return value;
  }
  return null;
}

function placement(element: Element): Affine {
  let transform = IDENTITY;
  for (let node: Element | null = element; node; node = node.parentElement) {
    const matrix = (node as SVGGraphicsElement).transform?.baseVal.consolidate()?.matrix;
    if (matrix) transform = composeAffine(matrix, transform);
  }
  return transform;
}

function measured(element: Element, context: CanvasRenderingContext2D): MeasuredElement | null {
  if (inherited(element, "fill", "fill")?.trim() === "none") return null;
  const path = elementPathData(element.tagName, (name) => element.getAttribute(name));
  if (!path) return null;
  const probe = document.createElementNS(SVG_NS, "path");
  probe.setAttribute("d", path);
  const length = probe.getTotalLength();
  if (!(length > 0)) return null;
  const points = new Path2D(path);
  const fillRule: CanvasFillRule = inherited(element, "fill-rule", "fillRule") === "evenodd" ? "evenodd" : "nonzero";
  const transform = placement(element);
  const pointAt = (distance: number) => {
    const p = probe.getPointAtLength(distance);
    return { x: p.x, y: p.y };
  };
  const contains = ({ x, y }: { x: number; y: number }) => {
    context.setTransform(transform.a, transform.b, transform.c, transform.d, transform.e, transform.f);
    return context.isPointInPath(points, x, y, fillRule);
  };
  return { path, transform, length, pointAt, contains };
}

function readArt(kind: SceneryKind, context: CanvasRenderingContext2D): ArtOutline | null {
  const { svg, extent } = sceneryEntry(kind);
  const root = new DOMParser().parseFromString(svg, "image/svg+xml").documentElement;
  if (root.namespaceURI !== SVG_NS) return null;
  const elements: MeasuredElement[] = [];
  for (const element of root.querySelectorAll("*")) {
    if (!FILLED_TAGS.has(element.tagName.toLowerCase())) continue;
    const entry = measured(element, context);
    if (!entry) continue;
    elements.push(entry);
    if (FIRST_ELEMENT_ONLY.has(kind)) break;
  }
  if (elements.length === 0) return null;
  return { extent, pieces: sampleOutline(elements, extent) };
}

const outlines = new Map<SceneryKind, ArtOutline | null>();

export function sampleArtOutline(kind: SceneryKind): ArtOutline | null {
  const context = hitTesting();
  if (!context) return null;
  if (!outlines.has(kind)) outlines.set(kind, readArt(kind, context));
  return outlines.get(kind)!;
}
