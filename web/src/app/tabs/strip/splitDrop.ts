// Where a tab dragged below the strip would land: the left or right half of the drop region (by
// the split's ratio), or the zone on the divider that goes back to one pane.
import { STRIP_HEIGHT } from "./tabLook";

export interface Point {
  x: number;
  y: number;
}

export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

export type DropSide = "left" | "right" | "center";

function ratioOf(value: number): number {
  return Number.isFinite(value) ? Math.min(1, Math.max(0, value)) : 0.5;
}

const CENTRE_MAX_WIDTH = 160;
const CENTRE_MIN_WIDTH = 48;
const CENTRE_MAX_HEIGHT = 112;

export function centreDropZone(region: Rect, ratio: number): Rect | null {
  if (region.width <= 0 || region.height <= 0) return null;
  const r = ratioOf(ratio);
  const narrower = Math.min(region.width * r, region.width * (1 - r));
  const width = Math.min(CENTRE_MAX_WIDTH, region.width * 0.2, narrower * 0.6);
  if (width < CENTRE_MIN_WIDTH) return null;
  const height = Math.min(CENTRE_MAX_HEIGHT, region.height);
  return { x: region.x + region.width * r - width / 2, y: region.y + region.height / 2 - height / 2, width, height };
}

function inside(point: Point, rect: Rect): boolean {
  return point.x >= rect.x && point.x <= rect.x + rect.width && point.y >= rect.y && point.y <= rect.y + rect.height;
}

export function dropSideAt(
  pointer: Point,
  region: Rect,
  { splitOpen, ratio = 0.5, stripHeight = STRIP_HEIGHT }: { splitOpen: boolean; ratio?: number; stripHeight?: number },
): DropSide | null {
  if (pointer.y < stripHeight || region.width <= 0 || region.height <= 0 || !inside(pointer, region)) return null;
  if (splitOpen) {
    const centre = centreDropZone(region, ratio);
    if (centre && inside(pointer, centre)) return "center";
  }
  return pointer.x < region.x + region.width * ratioOf(ratio) ? "left" : "right";
}

export function sideRect(region: Rect, side: DropSide, ratio: number): Rect {
  if (side === "center") return region;
  const leftWidth = Math.round(region.width * ratioOf(ratio));
  return side === "left" ? { ...region, width: leftWidth } : { ...region, x: region.x + leftWidth, width: region.width - leftWidth };
}

/** The drop region: the keep-alive host, else the window below the strip. */
export function measureDropRegion(): Rect {
  const element = document.querySelector("[data-split-drop-region]");
  const rect = element?.getBoundingClientRect();
  if (rect && rect.width > 0 && rect.height > 0) return { x: rect.x, y: rect.y, width: rect.width, height: rect.height };
  return { x: 0, y: STRIP_HEIGHT, width: window.innerWidth, height: Math.max(0, window.innerHeight - STRIP_HEIGHT) };
}

/** How long a released tab flies to its zone: faster pointers land sooner, within 90..340 ms. */
export function flightDuration(distance: number, speed: number): number {
  if (!Number.isFinite(distance) || distance <= 0) return 90;
  const pace = Number.isFinite(speed) ? Math.max(speed, 0.05) : 0.05;
  return Math.round(Math.min(340, Math.max(90, distance / pace)));
}
