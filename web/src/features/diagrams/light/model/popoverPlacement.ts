// Where the fixture popover sits beside its shape: on the side the shape does not face, held
// while the shape stays selected, and kept inside the viewport and above the toolbar.

export type PopoverSide = "left" | "right";

// The geometry context a popover measures its shape in: the fixture alone, without what a shape
// adds around it (a light's name tag).
export const FIXTURE_GEOMETRY = "fixture";

export interface ScreenBox {
  left: number;
  right: number;
  top: number;
  bottom: number;
}

export const POPOVER_FRAME = {
  width: 222,
  gap: 10,
  margin: 12,
  dimmedOpacity: 0.18,
  collapseDelayMs: 250,
  islandGap: 14,
  bottomWithoutIsland: 80,
  zIndex: 400,
} as const;

const FACING_SINE = Math.sin((15 * Math.PI) / 180);

export const frameWidth = (viewportWidth: number): number => Math.min(POPOVER_FRAME.width, viewportWidth - 2 * POPOVER_FRAME.margin);

// The side a shape faces, from the sine of its page rotation; none when it faces up or down.
export function facingSide(rotationSine: number): PopoverSide | null {
  if (rotationSine > FACING_SINE) return "right";
  if (rotationSine < -FACING_SINE) return "left";
  return null;
}

export function sideFits(side: PopoverSide, box: ScreenBox, width: number, viewportWidth: number): boolean {
  const { gap, margin } = POPOVER_FRAME;
  return side === "right" ? box.right + gap + width <= viewportWidth - margin : box.left - gap - width >= margin;
}

const other = (side: PopoverSide): PopoverSide => (side === "left" ? "right" : "left");

export function firstSide(box: ScreenBox, facing: PopoverSide | null, width: number, viewportWidth: number): PopoverSide {
  const preferred = facing ? other(facing) : sideFits("right", box, width, viewportWidth) ? "right" : "left";
  if (!sideFits(preferred, box, width, viewportWidth) && sideFits(other(preferred), box, width, viewportWidth)) return other(preferred);
  return preferred;
}

// A held side flips only when the shape turns towards it or its box no longer fits there, and
// only to a side that fits the current box.
export function keptSide(
  held: PopoverSide,
  heldBox: ScreenBox,
  box: ScreenBox,
  facing: PopoverSide | null,
  width: number,
  viewportWidth: number,
): PopoverSide {
  const wantsFlip = facing === held || !sideFits(held, heldBox, width, viewportWidth);
  return wantsFlip && sideFits(other(held), box, width, viewportWidth) ? other(held) : held;
}

export function frameLeft(side: PopoverSide, box: ScreenBox, width: number, viewportWidth: number): number {
  const { gap, margin } = POPOVER_FRAME;
  const left = side === "right" ? box.right + gap : box.left - gap - width;
  return Math.max(margin, Math.min(left, viewportWidth - width - margin));
}

export interface VerticalFit {
  top: number;
  maxHeight: number;
  scrolls: boolean;
}

// The standing rows stay centred on the shape; the expandable rows grow downwards until the
// frame meets the toolbar, when it is pushed up and, at full height, scrolls.
export function frameVertical(box: ScreenBox, measuredHeight: number, halfStanding: number | null, floorY: number): VerticalFit {
  const { margin } = POPOVER_FRAME;
  const maxHeight = floorY - margin;
  const visible = Math.min(measuredHeight, maxHeight);
  const centre = (box.top + box.bottom) / 2;
  const top = Math.max(margin, Math.min(floorY - visible, centre - (halfStanding ?? visible / 2)));
  return { top, maxHeight, scrolls: visible >= maxHeight };
}

// The lowest the frame may reach: above the toolbar island, or a fixed distance off the bottom.
export const frameFloor = (islandTop: number | null, viewportHeight: number): number =>
  islandTop === null ? viewportHeight - POPOVER_FRAME.bottomWithoutIsland : islandTop - POPOVER_FRAME.islandGap;
