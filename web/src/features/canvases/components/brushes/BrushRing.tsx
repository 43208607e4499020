// The ring under the pointer that shows how wide the current brush draws, and how far it feathers.
import { useEffect, useState } from "react";
import { DefaultSizeStyle, useEditor, useValue } from "tldraw";

import { ringDiameters, type InkSize } from "../../model/brushes";
import { brushFeatherAtoms, brushSubToolAtom, brushThicknessAtoms, VECTOR_ERASER_TOOL } from "./brushState";

const RING_TOOLS = new Set(["draw", "highlight", VECTOR_ERASER_TOOL]);

function useRingDiameters(stylus: boolean) {
  const editor = useEditor();
  return useValue(
    "brush ring",
    () => {
      const tool = editor.getCurrentToolId();
      if (editor.getIsReadonly() || !RING_TOOLS.has(tool)) return null;
      const theme = editor.getCurrentTheme();
      return ringDiameters({
        tool: tool as "draw" | "highlight" | "vector-eraser",
        subTool: brushSubToolAtom.get(),
        size: editor.getStyleForNextShape(DefaultSizeStyle) as InkSize,
        zoom: editor.getZoomLevel(),
        stylus,
        fontSize: theme.fontSize,
        strokeWidth: theme.strokeWidth,
        thickness: {
          pencil: brushThicknessAtoms.pencil.get(),
          marker: brushThicknessAtoms.marker.get(),
          highlight: brushThicknessAtoms.highlight.get(),
          eraser: brushThicknessAtoms.eraser.get(),
        },
        feather: {
          pencil: brushFeatherAtoms.pencil.get(),
          marker: brushFeatherAtoms.marker.get(),
          highlight: brushFeatherAtoms.highlight.get(),
        },
      });
    },
    [editor, stylus],
  );
}

// The ring stands in for the system cursor while it is shown.
const HIDE_CURSOR = `.tl-container[data-rk-brush-ring="1"], .tl-container[data-rk-brush-ring="1"] * { cursor: none !important; }`;

const circle = (diameter: number, x: number, y: number) =>
  ({
    position: "absolute",
    left: x - diameter / 2,
    top: y - diameter / 2,
    width: diameter,
    height: diameter,
    borderRadius: "50%",
    pointerEvents: "none",
    boxSizing: "border-box",
    zIndex: 300,
  }) as const;

export function BrushRing() {
  const editor = useEditor();
  const [stylus, setStylus] = useState(false);
  const [pointer, setPointer] = useState<{ x: number; y: number } | null>(null);
  const rings = useRingDiameters(stylus);

  useEffect(() => {
    const container = editor.getContainer();
    const follow = (event: PointerEvent) => {
      const box = container.getBoundingClientRect();
      setStylus(event.pointerType === "pen");
      setPointer({ x: event.clientX - box.left, y: event.clientY - box.top });
    };
    const leave = () => setPointer(null);
    container.addEventListener("pointermove", follow);
    container.addEventListener("pointerdown", follow);
    container.addEventListener("pointerleave", leave);
    return () => {
      container.removeEventListener("pointermove", follow);
      container.removeEventListener("pointerdown", follow);
      container.removeEventListener("pointerleave", leave);
    };
  }, [editor]);

  useEffect(() => {
    const container = editor.getContainer();
    if (rings) container.setAttribute("data-rk-brush-ring", "1");
    else container.removeAttribute("data-rk-brush-ring");
    return () => container.removeAttribute("data-rk-brush-ring");
  }, [editor, rings]);

  if (!rings) return null;
  return (
    <>
      <style>{HIDE_CURSOR}</style>
      {pointer ? <Rings rings={rings} x={pointer.x} y={pointer.y} /> : null}
    </>
  );
}

function Rings({ rings, x, y }: { rings: { diameter: number; feather: number | null }; x: number; y: number }) {
  return (
    <>
      <div
        data-testid="rk-brush-ring"
        data-rk-ring-diameter={rings.diameter}
        style={{
          ...circle(rings.diameter, x, y),
          border: "1px solid rgba(255,255,255,0.95)",
          boxShadow: "0 0 0 1px rgba(0,0,0,0.35), inset 0 0 0 1px rgba(0,0,0,0.35)",
        }}
      />
      {rings.feather !== null ? (
        <div
          data-testid="rk-brush-feather-ring"
          data-rk-feather-diameter={rings.feather}
          style={{ ...circle(rings.feather, x, y), border: "1px dotted rgba(255,255,255,0.75)" }}
        />
      ) : null}
    </>
  );
}
