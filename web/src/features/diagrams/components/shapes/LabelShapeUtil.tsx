// Labels: short notes in three tones whose text wraps at the label's width and which scale as
// a whole. The stored props are refitted on every write, so no label is narrower than the
// minimum or scaled beyond the limits.
import { Rectangle2d, T, Vec } from "tldraw";

import { labelScale, layoutLabel, LABEL_METRICS, refitLabel } from "../../model/labelLayout";
import { resizeLabel } from "../../model/labelResize";
import { LABEL_CHECKS, LABEL_DEFAULTS } from "../../model/records";
import { LabelContent } from "../labels/LabelContent";
import { measureLabelText } from "../labels/measureLabelText";
import { DiagramShapeUtilBase, type DiagramRecordProps, type DiagramResizeInfo } from "./diagramRecords";
import type { LabelShape } from "./diagramShapeTypes";

export const labelLayoutOf = (shape: LabelShape) => layoutLabel(shape.props.text, shape.props.w, measureLabelText);

export class LabelShapeUtil extends DiagramShapeUtilBase {
  static type = "dg-label" as const;
  static props: DiagramRecordProps = {
    tone: T.literalEnum("info", "warning", "danger"),
    text: T.string,
    w: T.number.check(LABEL_CHECKS.w),
    h: T.number.check(LABEL_CHECKS.h),
  };

  override getDefaultProps(): LabelShape["props"] {
    return { ...LABEL_DEFAULTS };
  }
  override canEdit() {
    return true;
  }
  override canBind() {
    return false;
  }
  override canReceiveNewChildrenOfType() {
    return false;
  }

  override onBeforeCreate(next: LabelShape) {
    return { ...next, props: refitLabel(next.props) };
  }
  override onBeforeUpdate(_prev: LabelShape, next: LabelShape) {
    return { ...next, props: refitLabel(next.props) };
  }

  override getGeometry(shape: LabelShape) {
    const layout = labelLayoutOf(shape);
    const scale = labelScale(shape.props);
    return new Rectangle2d({ width: layout.width * scale, height: layout.height * scale, isFilled: true });
  }

  override onResize(shape: LabelShape, info: DiagramResizeInfo<LabelShape>) {
    const initial = info.initialShape;
    const layout = labelLayoutOf(initial);
    const multiple = info.mode === "scale_shape";
    const result = resizeLabel(
      { w: initial.props.w, scale: labelScale(initial.props), layoutWidth: layout.width, layoutHeight: layout.height },
      info.handle,
      info.scaleX,
      info.scaleY,
      !multiple,
    );
    const props = { ...shape.props, w: result.w, h: result.h };
    // In a scaled selection the kit places every member; alone, the label keeps its far side.
    if (multiple) return { x: info.newPoint.x, y: info.newPoint.y, props };
    const shift = Vec.Rot(result.offset, initial.rotation);
    return { x: initial.x + shift.x, y: initial.y + shift.y, props };
  }

  override component(shape: LabelShape) {
    return <LabelContent shape={shape} layout={labelLayoutOf(shape)} />;
  }

  override getIndicatorPath(shape: LabelShape) {
    const layout = labelLayoutOf(shape);
    const scale = labelScale(shape.props);
    const path = new Path2D();
    path.roundRect(0, 0, layout.width * scale, layout.height * scale, LABEL_METRICS.cornerRadius * scale);
    return path;
  }
}
