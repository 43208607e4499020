// Where a light's name tag sits: upright on the page beside the light, vertically centred on it,
// on the side the light does not face.
import { rotateAbout } from "../../model/spriteBounds";
import type { Point } from "../../model/vec";
import { facingSide } from "./popoverPlacement";

export const NAMETAG_GAP = 10;

// Below this zoom a tag's text is too small to read on the canvas.
export const NAMETAG_MIN_ZOOM = 0.75;

export interface LocalBox {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface NametagPlacement {
  side: "left" | "right";
  // The tag's top left corner in the light's frame, where the upright tag is drawn from.
  origin: Point;
  // The tag's corners in the light's frame, clockwise from the top left.
  corners: Point[];
  // The turn (degrees) that stands the tag upright in the light's frame.
  turnDeg: number;
}

const corners = ({ x, y, width, height }: LocalBox): Point[] => [
  { x, y },
  { x: x + width, y },
  { x: x + width, y: y + height },
  { x, y: y + height },
];

// `bounds` is the light's geometry in its own frame, `rotation` its page rotation in radians.
export function placeNametag(bounds: LocalBox, rotation: number, tag: { width: number; height: number }): NametagPlacement {
  const deg = (rotation * 180) / Math.PI;
  const about = { x: 0, y: 0 };
  const onPage = corners(bounds).map((p) => rotateAbout(p, { deg, about }));
  const xs = onPage.map((p) => p.x);
  const ys = onPage.map((p) => p.y);
  const side = facingSide(Math.sin(rotation)) === "right" ? "left" : "right";
  const x = side === "left" ? Math.min(...xs) - NAMETAG_GAP - tag.width : Math.max(...xs) + NAMETAG_GAP;
  const y = (Math.min(...ys) + Math.max(...ys)) / 2 - tag.height / 2;
  const local = corners({ x, y, ...tag }).map((p) => rotateAbout(p, { deg: -deg, about }));
  return { side, origin: local[0]!, corners: local, turnDeg: -deg };
}
