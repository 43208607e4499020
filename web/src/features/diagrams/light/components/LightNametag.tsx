// A light's name tag on the canvas: an upright panel beside the fixture, drawn while the tags are
// switched on and the zoom is large enough to read them, and in every image export of the canvas.
import { useEditor, useSvgExportContext, useValue } from "tldraw";

import { DgIcon } from "../../components/DgIcon";
import { POPOVER_PANEL } from "../../components/popoverPanel";
import type { LightShape } from "../../components/shapes/diagramShapeTypes";
import { NAMETAG_METRICS } from "../model/nametagLayout";
import { placedNametag } from "./nametagLayouts";
import { lightNametagsAtom, nametagsOnCanvas } from "./nametagSwitch";

const M = NAMETAG_METRICS;

export function LightNametag({ shape }: { shape: LightShape }) {
  const editor = useEditor();
  const exporting = useSvgExportContext() !== null;
  const shown = useValue("light nametag shown", () => (exporting ? lightNametagsAtom.get() : nametagsOnCanvas(editor)), [
    editor,
    exporting,
  ]);
  const tag = shown ? placedNametag(editor, shape) : null;
  if (!tag) return null;
  const { layout, placement } = tag;
  return (
    <div
      className="dg-light-nametag"
      data-side={placement.side}
      style={{
        ...POPOVER_PANEL,
        // Clicks reach the canvas, whose hit test counts the tag as part of the light.
        pointerEvents: "none",
        position: "absolute",
        left: placement.origin.x,
        top: placement.origin.y,
        width: layout.width,
        height: layout.height,
        transform: `rotate(${placement.turnDeg}deg)`,
        transformOrigin: "0 0",
        fontSize: M.fontSize,
        fontWeight: M.fontWeight,
        lineHeight: `${M.lineHeight}px`,
      }}
    >
      {layout.fields.map((field) => (
        <div
          key={field.key}
          data-dg-tag-field={field.key}
          style={{
            position: "absolute",
            left: field.x,
            top: field.y,
            width: field.width,
            height: field.height,
            display: "flex",
            gap: M.iconGap,
          }}
        >
          <DgIcon name={field.icon} size={M.icon} style={{ marginTop: (M.lineHeight - M.icon) / 2 }} />
          <span style={{ width: field.width - M.icon - M.iconGap, whiteSpace: "pre-wrap", overflowWrap: "break-word" }}>{field.text}</span>
        </div>
      ))}
    </div>
  );
}
