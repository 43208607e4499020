// A label as drawn: the glyph and the wrapped text at scale 1, scaled as a whole; while the
// label is being edited its text is a text area that grows with the draft.
import { HTMLContainer } from "tldraw";

import { labelScale, LABEL_METRICS, type LabelLayout } from "../../model/labelLayout";
import type { LabelShape } from "../shapes/diagramShapeTypes";
import { LabelGlyph } from "./LabelGlyph";
import { LabelTextEditor } from "./LabelTextEditor";
import { labelTextStyle } from "./labelTextStyle";

const M = LABEL_METRICS;

export function LabelContent({ shape, layout }: { shape: LabelShape; layout: LabelLayout }) {
  const { tone } = shape.props;
  const scale = labelScale(shape.props);
  return (
    <HTMLContainer
      data-testid={`dg-label-${shape.id}`}
      data-dg-label-tone={tone}
      data-dg-label-scale={scale}
      style={{ width: layout.width * scale, height: layout.height * scale, pointerEvents: "none" }}
    >
      <div
        style={{
          width: layout.width,
          minHeight: layout.height,
          transform: `scale(${scale})`,
          transformOrigin: "0 0",
          boxSizing: "border-box",
          display: "flex",
          gap: M.gap,
          padding: M.padding,
          borderRadius: M.cornerRadius,
          background: "rgba(18, 16, 13, 0.58)",
          backdropFilter: "blur(9px)",
          border: `${M.border}px solid rgba(236, 232, 228, 0.16)`,
          boxShadow: "0px 10px 30px 0px rgba(0, 0, 0, 0.4)",
          pointerEvents: "all",
          overflow: "hidden",
        }}
      >
        {/* The glyph box is as wide as it is tall but sits on the first line, centred on it. */}
        <span style={{ width: M.glyphBox, height: M.lineHeight, display: "grid", placeItems: "center", flexShrink: 0 }}>
          <LabelGlyph tone={tone} size={M.icon} />
        </span>
        <LabelTextEditor shape={shape} layout={layout}>
          <div style={{ ...labelTextStyle(tone), width: layout.textWidth }}>
            {layout.lines.map((line, i) => (
              <div key={i} style={{ height: M.lineHeight, whiteSpace: "pre" }}>
                {line === "" ? " " : line}
              </div>
            ))}
          </div>
        </LabelTextEditor>
      </div>
    </HTMLContainer>
  );
}
