// Scenery: people, furniture and set pieces drawn from their artwork at real size. Couch pieces
// keep their size and snap end to end when moved; every other kind resizes like a box.
import { HTMLContainer, Rectangle2d, resizeBox, T, type TLBaseBoxShape, type TLResizeInfo } from "tldraw";

import { couchPose, couchSnap } from "../../model/couchSections";
import { SCENERY_CHECKS } from "../../model/records";
import { sceneryProps } from "../../model/scenery";
import { isCouchPiece, SCENERY_KIND_NAMES } from "../../model/sceneryKinds";
import { SceneryArt } from "../scenery/SceneryArt";
import { DiagramShapeUtilBase, pageShapesOf, type DiagramRecordProps, type DiagramResizeInfo } from "./diagramRecords";
import type { SceneryShape } from "./diagramShapeTypes";

export class SceneryShapeUtil extends DiagramShapeUtilBase {
  static type = "dg-scenery" as const;
  static props: DiagramRecordProps = {
    kind: T.literalEnum(...SCENERY_KIND_NAMES),
    w: T.number.check(SCENERY_CHECKS.w),
    h: T.number.check(SCENERY_CHECKS.h),
  };

  override getDefaultProps(): SceneryShape["props"] {
    return sceneryProps("person-standing");
  }
  override canResize(shape: SceneryShape) {
    return !isCouchPiece(shape.props.kind);
  }
  override canBind() {
    return false;
  }
  override canEdit() {
    return false;
  }
  override canReceiveNewChildrenOfType() {
    return false;
  }

  override onResize(shape: SceneryShape, info: DiagramResizeInfo<SceneryShape>) {
    const box = info as unknown as TLResizeInfo<TLBaseBoxShape>;
    return resizeBox(shape as unknown as TLBaseBoxShape, box) as unknown as SceneryShape;
  }

  override getGeometry(shape: SceneryShape) {
    return new Rectangle2d({ width: shape.props.w, height: shape.props.h, isFilled: true });
  }

  // A moved couch piece lands a face on the nearest face of another piece it may join.
  override onTranslate(_initial: SceneryShape, current: SceneryShape) {
    const { kind, w, h } = current.props;
    if (!isCouchPiece(kind) || this.editor.inputs.ctrlKey || current.parentId !== this.editor.getCurrentPageId()) return;
    const selected = new Set(this.editor.getSelectedShapeIds());
    const others = pageShapesOf(this.editor, "dg-scenery").flatMap((other) => {
      if (selected.has(other.id) || !isCouchPiece(other.props.kind)) return [];
      const transform = this.editor.getShapePageTransform(other.id);
      const origin = transform.point();
      return [couchPose(other.props.kind, other.props.w, other.props.h, { x: origin.x, y: origin.y, rotation: transform.rotation() })];
    });
    const shift = couchSnap(couchPose(kind, w, h, current), others);
    return shift ? { id: current.id, type: current.type, x: current.x + shift.x, y: current.y + shift.y } : undefined;
  }

  override component(shape: SceneryShape) {
    const { kind, w, h } = shape.props;
    return (
      <HTMLContainer data-testid={`dg-scenery-${shape.id}`} style={{ width: w, height: h, pointerEvents: "none" }}>
        <SceneryArt kind={kind} w={w} h={h} />
      </HTMLContainer>
    );
  }

  override getIndicatorPath(shape: SceneryShape) {
    const path = new Path2D();
    path.rect(0, 0, shape.props.w, shape.props.h);
    return path;
  }
}
