// Holds a shape's sprite images: a box of no size at the shape's origin that lets them overflow
// and lets pointer events through to the shape.
import type { ReactNode } from "react";

export function SpriteLayer({ children }: { children: ReactNode }) {
  return (
    <div
      data-dg-sprite-layer=""
      style={{ position: "absolute", left: 0, top: 0, width: 0, height: 0, overflow: "visible", pointerEvents: "none" }}
    >
      {children}
    </div>
  );
}
