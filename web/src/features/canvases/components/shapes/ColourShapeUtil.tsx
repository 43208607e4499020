// The colour card: one colour and its name.
import Droplet from "lucide-react/icons/droplet";
import { useState } from "react";
import { BaseBoxShapeUtil, HTMLContainer, T, useEditor, useValue, type RecordProps } from "tldraw";

import { isHexColour } from "../../model/colour";
import { stopCanvasEvents } from "../cardEvents";
import { useCanvasTap } from "../canvasShapeHooks";
import { CARD_SURFACE } from "../shotCard/shotCardStyles";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import type { ColourShape } from "./reelmarkShapeTypes";
import { rectanglePath } from "./rectanglePath";

function ColourName({ shape }: { shape: ColourShape }) {
  const editor = useEditor();
  const selected = useValue("colour selected", () => editor.getSelectedShapeIds().includes(shape.id), [editor, shape.id]);
  const readonly = useValue("readonly", () => editor.getIsReadonly(), [editor]);
  const [text, setText] = useState<string | null>(null);
  // A tap, not a release: a drag of the card that ends over its name does not open the field.
  const tap = useCanvasTap(() => setText(editor.getShape<ColourShape>(shape.id)?.props.name ?? ""));
  const finish = (save: boolean) => {
    if (save && text !== null && text.trim() !== shape.props.name)
      editor.updateShape({ id: shape.id, type: shape.type, props: { name: text.trim() } });
    setText(null);
  };
  if (text !== null)
    return (
      <input
        autoFocus
        aria-label="Colour name"
        placeholder="Untitled colour"
        value={text}
        {...stopCanvasEvents}
        onChange={(event) => setText(event.target.value)}
        onBlur={() => finish(true)}
        onKeyDown={(event) => {
          event.stopPropagation();
          if (event.key === "Enter") finish(true);
          if (event.key === "Escape") finish(false);
        }}
        style={{
          font: "inherit",
          fontSize: 15,
          background: "transparent",
          border: "none",
          outline: "none",
          color: theme.text,
          width: "100%",
        }}
      />
    );
  if (!shape.props.name && !selected) return null;
  return (
    <div
      style={{ fontSize: 15, fontWeight: 500, color: shape.props.name ? theme.text : theme.textMute, pointerEvents: "all" }}
      onPointerDown={readonly ? undefined : tap}
    >
      {shape.props.name || "Untitled colour"}
    </div>
  );
}

export class ColourShapeUtil extends BaseBoxShapeUtil<ColourShape> {
  static override type = "reelmark-colour" as const;
  static override props: RecordProps<ColourShape> = { color: T.string, name: T.string, w: T.nonZeroNumber, h: T.nonZeroNumber };

  override getDefaultProps(): ColourShape["props"] {
    return { color: "", name: "", w: 200, h: 205 };
  }
  override canEdit() {
    return false;
  }
  override canSnap() {
    return false;
  }
  override canBind() {
    return true;
  }
  override component(shape: ColourShape) {
    const colour = isHexColour(shape.props.color) ? shape.props.color : null;
    return (
      <HTMLContainer>
        <div
          style={{
            width: "100%",
            height: "100%",
            background: CARD_SURFACE.bg,
            border: CARD_SURFACE.border,
            borderRadius: 14,
            boxShadow: CARD_SURFACE.shadow,
            overflow: "hidden",
            fontFamily: theme.font,
            display: "flex",
            flexDirection: "column",
          }}
        >
          <div
            style={{
              height: "67%",
              background: colour ?? CARD_SURFACE.bg2,
              display: "grid",
              placeItems: "center",
              color: theme.textFaint,
              fontSize: 12,
            }}
          >
            {colour ? null : (
              <span style={{ display: "flex", flexDirection: "column", alignItems: "center", gap: 4 }}>
                <Droplet size={22} strokeDasharray="3 2" />
                Pick a colour
              </span>
            )}
          </div>
          <div style={{ padding: "8px 12px" }}>
            <ColourName shape={shape} />
            <div style={{ fontFamily: theme.mono, fontSize: 12, color: theme.textGhost }}>{colour ? colour.toUpperCase() : "#------"}</div>
          </div>
        </div>
      </HTMLContainer>
    );
  }
  override getIndicatorPath(shape: ColourShape) {
    return rectanglePath(shape.props.w, shape.props.h);
  }
}
