// Dollies: a track dolly riding its track, or a free-standing Chapman dolly.
import { Rectangle2d, T } from "tldraw";

import { DOLLY_PARTS } from "../../model/dollyParts";
import { DOLLY_DEFAULTS } from "../../model/records";
import { moveDolly } from "../bindings/dollies";
import { SpriteImage } from "../sprites/SpriteImage";
import { SpriteLayer } from "../sprites/SpriteLayer";
import { DiagramShapeUtilBase, type DiagramRecordProps } from "./diagramRecords";
import type { DollyShape } from "./diagramShapeTypes";
import { boundsPath } from "./paths";

export class DollyShapeUtil extends DiagramShapeUtilBase {
  static type = "dg-dolly" as const;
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
    const { bounds } = DOLLY_PARTS[shape.props.kind];
    return new Rectangle2d({ ...bounds, isFilled: true });
  }

  // A dragged track dolly slides along its own track.
  override onTranslate(_initial: DollyShape, current: DollyShape) {
    if (current.props.kind !== "track") return;
    moveDolly(this.editor, current.id, { x: current.x, y: current.y });
    const placed = this.editor.getShape(current.id);
    return placed && { id: current.id, type: current.type, x: placed.x, y: placed.y, rotation: placed.rotation };
  }

  override component(shape: DollyShape) {
    return (
      <SpriteLayer>
        {DOLLY_PARTS[shape.props.kind].parts.map(({ asset, alt }) => (
          <SpriteImage key={alt} asset={asset} alt={alt} />
        ))}
      </SpriteLayer>
    );
  }

  override getIndicatorPath(shape: DollyShape) {
    return boundsPath(this.editor.getShapeGeometry(shape.id));
  }
}
