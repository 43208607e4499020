// Cameras: the body at real size, its stand, and the dashed view cone with the handles that
// set the view distance and field of view and pan it about the camera's anchor.
import { Rectangle2d, SVGContainer, T, ZERO_INDEX_KEY, type TLHandle } from "tldraw";

import { CAMERA_KINDS, conePolygon, dragCone, coneHandle } from "../../model/camera";
import { cameraParts } from "../../model/cameraParts";
import { CAMERA_DEFAULTS, checkFinite } from "../../model/records";
import { dropCameraOnDolly } from "../bindings/dollies";
import { SpriteImage } from "../sprites/SpriteImage";
import { SpriteLayer } from "../sprites/SpriteLayer";
import { DIAGRAM_PALETTE } from "./diagramPalette";
import { bindingsFrom, DiagramShapeUtilBase, type DiagramRecordProps, type DiagramHandleDragInfo } from "./diagramRecords";
import type { CameraShape } from "./diagramShapeTypes";
import { boundsPath } from "./paths";

const finite = T.number.check(checkFinite);

export class CameraShapeUtil extends DiagramShapeUtilBase {
  static type = "dg-camera" as const;
  static props: DiagramRecordProps = {
    kind: T.literalEnum("cinema", "dslr"),
    throwCm: finite,
    fovDeg: finite,
    support: T.literalEnum("none", "tripod", "tripod-small"),
  };

  override getDefaultProps(): CameraShape["props"] {
    return { ...CAMERA_DEFAULTS };
  }
  override canResize() {
    return false;
  }
  override hideRotateHandle() {
    return true;
  }

  private onDolly(shape: CameraShape) {
    return bindingsFrom(this.editor, shape.id, "dg-camera-on-dolly").length > 0;
  }

  private parts(shape: CameraShape) {
    return cameraParts(shape.props.kind, shape.props.support, this.onDolly(shape));
  }

  override getGeometry(shape: CameraShape) {
    return new Rectangle2d({ ...this.parts(shape).bounds, isFilled: true });
  }

  // The pan handle sits above whatever is drawn, clear of the handle's own radius.
  private panHandleY(shape: CameraShape) {
    const top = this.editor.getShapeGeometry(shape.id).bounds.y;
    return Math.min(0, top) - (this.editor.options.coarseHandleRadius + 8) / this.editor.getZoomLevel();
  }

  override getHandles(shape: CameraShape): TLHandle[] {
    const cone = coneHandle(shape.props);
    return [
      { id: "cone", label: "Camera field of view", type: "vertex", index: ZERO_INDEX_KEY, x: cone.x, y: cone.y },
      {
        id: "pan",
        label: "Camera pan",
        type: "vertex",
        index: "a2" as TLHandle["index"],
        x: 0,
        y: this.panHandleY(shape),
      },
    ];
  }
  override onHandleDrag(shape: CameraShape, info: DiagramHandleDragInfo) {
    if (info.handle.id === "cone") return { id: shape.id, type: shape.type, props: dragCone(info.handle) };
    const initial = (info.initial ?? shape) as CameraShape;
    const anchor = { x: 0, y: CAMERA_KINDS[initial.props.kind].anchorBehindCm };
    const start = { x: 0, y: this.panHandleY(initial) };
    const turnTo = Math.atan2(info.handle.y - anchor.y, info.handle.x - anchor.x);
    const turnFrom = Math.atan2(start.y - anchor.y, start.x - anchor.x);
    if (info.handle.x === anchor.x && info.handle.y === anchor.y) return;
    let rotation = initial.rotation + turnTo - turnFrom;
    if (this.editor.inputs.shiftKey) rotation = Math.round(rotation / (Math.PI / 12)) * (Math.PI / 12);
    const place = (r: number) => ({ x: -Math.sin(r) * anchor.y, y: Math.cos(r) * anchor.y });
    const before = place(initial.rotation);
    const after = place(rotation);
    return { id: shape.id, type: shape.type, rotation, x: initial.x + before.x - after.x, y: initial.y + before.y - after.y };
  }

  override onTranslateEnd(_initial: CameraShape, current: CameraShape) {
    dropCameraOnDolly(this.editor, current.id);
  }

  override component(shape: CameraShape) {
    const cone = conePolygon(shape.props);
    const zoom = this.editor.getZoomLevel();
    return (
      <>
        <SVGContainer>
          <polyline
            points={cone.map((p) => `${p.x},${p.y}`).join(" ") + ` 0,0`}
            fill="none"
            stroke={DIAGRAM_PALETTE.highlight}
            strokeWidth={2 / zoom}
            strokeDasharray={`${8 / zoom} ${6 / zoom}`}
            data-dg-camera-cone=""
          />
        </SVGContainer>
        <SpriteLayer>
          {this.parts(shape).parts.map(({ asset, alt }) => (
            <SpriteImage key={alt} asset={asset} alt={alt} />
          ))}
        </SpriteLayer>
      </>
    );
  }

  override getIndicatorPath(shape: CameraShape) {
    return boundsPath(this.editor.getShapeGeometry(shape.id));
  }
}
