// Follows the popover's shape on screen and keeps the side it was given while it stays selected.
import { useRef } from "react";
import { Box, useEditor, useValue, type TLShapeId } from "tldraw";

import { islandBoundsAtom } from "../../components/ToolbarIslandHost";
import {
  facingSide,
  FIXTURE_GEOMETRY,
  firstSide,
  frameFloor,
  frameLeft,
  frameVertical,
  frameWidth,
  keptSide,
  type PopoverSide,
  type ScreenBox,
} from "../model/popoverPlacement";

interface Held {
  shapeId: string;
  side: PopoverSide;
  // The shape's page box as offsets from its page position.
  offsets: Box;
}

export interface PopoverPlacement {
  side: PopoverSide;
  left: number;
  top: number;
  width: number;
  maxHeight: number;
  scrolls: boolean;
}

export function usePopoverPlacement(
  shape: { id: TLShapeId } | undefined,
  height: number,
  halfStanding: number | null,
): PopoverPlacement | null {
  const editor = useEditor();
  const held = useRef<Held | null>(null);
  const id = shape?.id;
  const frame = useValue(
    "fixture popover frame",
    () => {
      if (!id || !editor.getShape(id)) return null;
      const transform = editor.getShapePageTransform(id);
      const origin = transform.point();
      const vertices = editor.getShapeGeometry(id, { context: FIXTURE_GEOMETRY }).vertices;
      const page = Box.FromPoints(transform.applyToPoints(vertices));
      const viewport = editor.getViewportScreenBounds();
      const island = islandBoundsAtom.get();
      return {
        shapeId: id as string,
        offsets: new Box(page.x - origin.x, page.y - origin.y, page.w, page.h),
        origin: { x: origin.x, y: origin.y },
        sine: Math.sin(transform.rotation()),
        zoom: editor.getZoomLevel(),
        camera: editor.getCamera(),
        viewport: { width: viewport.w, height: viewport.h },
        islandTop: island ? island.top - viewport.y : null,
      };
    },
    [editor, id],
  );
  if (!frame) return null;
  const toScreen = (offsets: Box): ScreenBox => {
    const topLeft = editor.pageToViewport({ x: frame.origin.x + offsets.x, y: frame.origin.y + offsets.y });
    return { left: topLeft.x, top: topLeft.y, right: topLeft.x + offsets.w * frame.zoom, bottom: topLeft.y + offsets.h * frame.zoom };
  };
  const box = toScreen(frame.offsets);
  const width = frameWidth(frame.viewport.width);
  const facing = facingSide(frame.sine);
  const current = held.current;
  if (!current || current.shapeId !== frame.shapeId) {
    held.current = { shapeId: frame.shapeId, side: firstSide(box, facing, width, frame.viewport.width), offsets: frame.offsets };
  } else {
    const side = keptSide(current.side, toScreen(current.offsets), box, facing, width, frame.viewport.width);
    if (side !== current.side) held.current = { ...current, side, offsets: frame.offsets };
  }
  const placed = held.current as Held;
  const placedBox = toScreen(placed.offsets);
  const vertical = frameVertical(placedBox, height, halfStanding, frameFloor(frame.islandTop, frame.viewport.height));
  return { side: placed.side, left: frameLeft(placed.side, placedBox, width, frame.viewport.width), width, ...vertical };
}
