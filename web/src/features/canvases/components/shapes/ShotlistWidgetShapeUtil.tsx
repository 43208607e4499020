// The shot list widget shape: a resizable box on the board that holds a live shot list of its
// project. It is never entered for editing; the widget inside takes the pointer itself.
import { BaseBoxShapeUtil, HTMLContainer, T, resizeBox, type RecordProps, type TLResizeInfo } from "tldraw";

import { CanvasShotlistWidget } from "../shotlistWidget/CanvasShotlistWidget";
import { rectanglePath } from "./rectanglePath";
import type { ShotlistWidgetShape } from "./reelmarkShapeTypes";

export const SHOTLIST_WIDGET_SIZE = { w: 480, h: 360 } as const;
const MIN_SIZE = { w: 240, h: 160 };

export class ShotlistWidgetShapeUtil extends BaseBoxShapeUtil<ShotlistWidgetShape> {
  static override type = "reelmark-shotlist" as const;
  static override props: RecordProps<ShotlistWidgetShape> = {
    projectId: T.string,
    sceneId: T.string.nullable(),
    w: T.nonZeroNumber,
    h: T.nonZeroNumber,
  };

  override getDefaultProps(): ShotlistWidgetShape["props"] {
    return { projectId: "", sceneId: null, ...SHOTLIST_WIDGET_SIZE };
  }
  override canEdit() {
    return false;
  }
  override canBind() {
    return true;
  }
  override onResize(shape: ShotlistWidgetShape, info: TLResizeInfo<ShotlistWidgetShape>) {
    return resizeBox(shape, info, { minWidth: MIN_SIZE.w, minHeight: MIN_SIZE.h });
  }
  override component(shape: ShotlistWidgetShape) {
    return (
      <HTMLContainer style={{ pointerEvents: "all", width: shape.props.w, height: shape.props.h }}>
        <CanvasShotlistWidget projectId={shape.props.projectId} sceneId={shape.props.sceneId} />
      </HTMLContainer>
    );
  }
  override getIndicatorPath(shape: ShotlistWidgetShape) {
    return rectanglePath(shape.props.w, shape.props.h);
  }
}
