import { useRef, type PointerEvent } from "react";
import type { Hsv } from "./colorModel";

const fraction = (value: number) => Math.min(1, Math.max(0, value));

/** The saturation–value square for one hue; dragging picks the point under the pointer. */
export function SaturationArea({ hsv, onPick }: { hsv: Hsv; onPick: (s: number, v: number) => void }) {
  const dragging = useRef(false);
  const pick = (event: PointerEvent<HTMLDivElement>) => {
    const box = event.currentTarget.getBoundingClientRect();
    const x = box.width > 0 ? fraction((event.clientX - box.left) / box.width) : 0;
    const y = box.height > 0 ? fraction((event.clientY - box.top) / box.height) : 0;
    onPick(x * 100, (1 - y) * 100);
  };
  return (
    <div
      data-testid="color-area"
      onPointerDown={(event) => {
        dragging.current = true;
        event.currentTarget.setPointerCapture?.(event.pointerId);
        pick(event);
      }}
      onPointerMove={(event) => dragging.current && pick(event)}
      onPointerUp={(event) => {
        dragging.current = false;
        event.currentTarget.releasePointerCapture?.(event.pointerId);
      }}
      style={{
        position: "relative",
        height: 150,
        width: "100%",
        borderRadius: 14,
        cursor: "crosshair",
        touchAction: "none",
        backgroundColor: `hsl(${hsv.h} 100% 50%)`,
        backgroundImage: "linear-gradient(to top, #000, transparent), linear-gradient(to right, #fff, transparent)",
      }}
    >
      <span
        aria-hidden
        style={{
          position: "absolute",
          left: `${hsv.s}%`,
          top: `${100 - hsv.v}%`,
          width: 16,
          height: 16,
          transform: "translate(-50%, -50%)",
          borderRadius: 9999,
          border: "2px solid #fff",
          boxShadow: "0 0 0 1px rgba(0, 0, 0, 0.3)",
          pointerEvents: "none",
        }}
      />
    </div>
  );
}
