// Dollies: a track dolly riding its track, or a free-standing Chapman dolly.
import { Rectangle2d, SVGContainer, T } from "tldraw";

import { DOLLY_PARTS } from "../../model/dollyParts";
import { DOLLY_DEFAULTS } from "../../model/records";
import { moveDolly } from "../bindings/dollies";
import { DIAGRAM_PALETTE } from "./diagramPalette";
import { DiagramShapeUtilBase, type DiagramRecordProps } from "./diagramRecords";
import type { DollyShape } from "./diagramShapeTypes";
import { initialOnly } from "./diagramMigrations";

export class DollyShapeUtil extends DiagramShapeUtilBase {
  static type = "dg-dolly" as const;
  static migrations = initialOnly("dg-dolly");
  static props: DiagramRecordProps = { kind: T.literalEnum("track", "chapman") };

  override getDefaultProps(): DollyShape["props"] {
    return { ...DOLLY_DEFAULTS };
  }
  override canResize() {
    return false;
  }
  override canBind() {
    return true;
  }
  override hideRotateHandle(shape: DollyShape) {
    return shape.props.kind === "track";
  }

  override getGeometry(shape: DollyShape) {
    const { box } = DOLLY_PARTS[shape.props.kind];
    return new Rectangle2d({ x: box.x, y: box.y, width: box.w, height: box.h, isFilled: true });
  }

  // A dragged track dolly slides along its own track.
  override onTranslate(_initial: DollyShape, current: DollyShape) {
    if (current.props.kind !== "track") return;
    moveDolly(this.editor, current.id, { x: current.x, y: current.y });
    const placed = this.editor.getShape(current.id);
    return placed && { id: current.id, type: current.type, x: placed.x, y: placed.y, rotation: placed.rotation };
  }

  override component(shape: DollyShape) {
    const { box, cameraPoint, label } = DOLLY_PARTS[shape.props.kind];
    const wheel = Math.min(box.w, box.h) * 0.16;
    return (
      <SVGContainer aria-label={label}>
        <rect
          x={box.x}
          y={box.y}
          width={box.w}
          height={box.h}
          rx={wheel / 2}
          fill={DIAGRAM_PALETTE.body}
          stroke={DIAGRAM_PALETTE.ink}
          strokeWidth={2}
        />
        {[box.x + wheel, box.x + box.w - wheel].flatMap((x) =>
          [box.y + wheel, box.y + box.h - wheel].map((y) => (
            <circle
              key={`${x} ${y}`}
              cx={x}
              cy={y}
              r={wheel / 2}
              fill={DIAGRAM_PALETTE.inset}
              stroke={DIAGRAM_PALETTE.ink}
              strokeWidth={1.5}
            />
          )),
        )}
        <path d={`M 0 ${box.y + 6} l -8 12 h 16 z`} fill={DIAGRAM_PALETTE.ink} />
        <circle
          cx={cameraPoint.x}
          cy={cameraPoint.y}
          r={6}
          fill={DIAGRAM_PALETTE.highlight}
          stroke={DIAGRAM_PALETTE.ink}
          strokeWidth={1.5}
        />
      </SVGContainer>
    );
  }

  override getIndicatorPath(shape: DollyShape) {
    const { box } = DOLLY_PARTS[shape.props.kind];
    const path = new Path2D();
    path.rect(box.x, box.y, box.w, box.h);
    return path;
  }
}
