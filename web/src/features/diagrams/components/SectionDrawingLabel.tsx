// The length and angle of the section being drawn, beside its end.
import { useLayoutEffect, useRef, useState } from "react";
import { useEditor, useValue } from "tldraw";

import { sectionLabel } from "../model/sectionLabel";
import { DIAGRAM_PALETTE } from "./shapes/diagramPalette";
import { SectionTool } from "./tools/SectionTool";

export function SectionDrawingLabel() {
  const editor = useEditor();
  const box = useRef<HTMLDivElement>(null);
  const [width, setWidth] = useState(0);
  const label = useValue(
    "section drawing label",
    () => {
      const tool = editor.getCurrentTool();
      const guides = tool instanceof SectionTool ? tool.guides.get() : null;
      if (!guides?.origin) return null;
      const at = editor.pageToViewport(guides.point);
      const viewport = editor.getViewportScreenBounds();
      return {
        text: sectionLabel(guides),
        left: at.x + 16,
        rightmost: viewport.w - 8,
        top: Math.min(at.y + 16, viewport.h - 8 - 28),
      };
    },
    [editor],
  );
  // Kept inside the viewport by the label's own width.
  useLayoutEffect(() => {
    if (box.current) setWidth(box.current.offsetWidth);
  }, [label?.text]);
  if (!label) return null;
  return (
    <div
      ref={box}
      data-dg-section-label=""
      style={{
        position: "absolute",
        left: Math.min(label.left, label.rightmost - width),
        top: label.top,
        height: 28,
        padding: "0 8px",
        display: "flex",
        alignItems: "center",
        font: "12px system-ui, sans-serif",
        background: DIAGRAM_PALETTE.ink,
        color: DIAGRAM_PALETTE.highlight,
        borderRadius: 4,
        pointerEvents: "none",
        zIndex: 160,
        whiteSpace: "nowrap",
      }}
    >
      {label.text}
    </div>
  );
}
