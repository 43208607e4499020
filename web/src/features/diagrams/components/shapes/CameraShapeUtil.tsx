// Cameras: the body at real size, its stand, and the dashed view cone with the handles that
// set the view distance and field of view and pan it about the camera's anchor.
import { Rectangle2d, SVGContainer, T, ZERO_INDEX_KEY, type TLHandle } from "tldraw";

import { CAMERA_KINDS, conePolygon, dragCone, coneHandle } from "../../model/camera";
import { CAMERA_DEFAULTS, checkFinite } from "../../model/records";
import { dropCameraOnDolly } from "../bindings/dollies";
import { draggingCameraAtom } from "./cameraDrag";
import { DIAGRAM_PALETTE } from "./diagramPalette";
import { bindingsFrom, DiagramShapeUtilBase, type DiagramRecordProps, type DiagramHandleDragInfo } from "./diagramRecords";
import type { CameraShape } from "./diagramShapeTypes";
import { CAMERA_MIGRATIONS } from "./diagramMigrations";

const finite = T.number.check(checkFinite);
const BODY = { cinema: { w: 30, h: 52 }, dslr: { w: 15, h: 14 } } as const;
const TRIPOD_SPREAD = { tripod: 100, "tripod-small": 40 } as const;

export class CameraShapeUtil extends DiagramShapeUtilBase {
  static type = "dg-camera" as const;
  static migrations = CAMERA_MIGRATIONS;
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

  override getGeometry(shape: CameraShape) {
    const body = BODY[shape.props.kind];
    return new Rectangle2d({ x: -body.w / 2, y: 0, width: body.w, height: body.h, isFilled: true });
  }

  override getHandles(shape: CameraShape): TLHandle[] {
    const cone = coneHandle(shape.props);
    const zoom = this.editor.getZoomLevel();
    return [
      { id: "cone", label: "Camera field of view", type: "vertex", index: ZERO_INDEX_KEY, x: cone.x, y: cone.y },
      {
        id: "pan",
        label: "Camera pan",
        type: "vertex",
        index: "a2" as TLHandle["index"],
        x: 0,
        y: -(this.editor.options.coarseHandleRadius + 8) / zoom,
      },
    ];
  }
  override onHandleDragStart(shape: CameraShape, info: DiagramHandleDragInfo) {
    if (info.handle.id === "cone") draggingCameraAtom.set(shape.id);
  }

  override onHandleDragEnd() {
    draggingCameraAtom.set(null);
  }

  override onHandleDragCancel() {
    draggingCameraAtom.set(null);
  }

  override onHandleDrag(shape: CameraShape, info: DiagramHandleDragInfo) {
    if (info.handle.id === "cone") return { id: shape.id, type: shape.type, props: dragCone(info.handle) };
    const initial = (info.initial ?? shape) as CameraShape;
    const anchor = { x: 0, y: CAMERA_KINDS[initial.props.kind].anchorBehindCm };
    const start = { x: 0, y: -(this.editor.options.coarseHandleRadius + 8) / this.editor.getZoomLevel() };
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
    const { kind, support } = shape.props;
    const body = BODY[kind];
    const anchorY = CAMERA_KINDS[kind].anchorBehindCm;
    const cone = conePolygon(shape.props);
    const stand = support !== "none" && !this.onDolly(shape) ? TRIPOD_SPREAD[support] / 2 : 0;
    return (
      <SVGContainer aria-label="Camera">
        <polyline
          points={cone.map((p) => `${p.x},${p.y}`).join(" ") + ` 0,0`}
          fill="none"
          stroke={DIAGRAM_PALETTE.highlight}
          strokeWidth={2 / this.editor.getZoomLevel()}
          strokeDasharray={`${8 / this.editor.getZoomLevel()} ${6 / this.editor.getZoomLevel()}`}
          data-dg-camera-cone=""
        />
        {stand
          ? [90, 210, 330].map((deg) => (
              <line
                key={deg}
                x1={0}
                y1={anchorY}
                x2={Math.cos((deg * Math.PI) / 180) * stand}
                y2={anchorY + Math.sin((deg * Math.PI) / 180) * stand}
                stroke={DIAGRAM_PALETTE.inset}
                strokeWidth={3}
              />
            ))
          : null}
        <rect
          x={-body.w / 2}
          y={0}
          width={body.w}
          height={body.h}
          rx={2}
          fill={DIAGRAM_PALETTE.ink}
          stroke={DIAGRAM_PALETTE.body}
          strokeWidth={1.5}
        />
        <rect x={-body.w / 4} y={-body.h * 0.15} width={body.w / 2} height={body.h * 0.15} fill={DIAGRAM_PALETTE.inset} />
      </SVGContainer>
    );
  }

  override getIndicatorPath(shape: CameraShape) {
    const body = BODY[shape.props.kind];
    const path = new Path2D();
    path.rect(-body.w / 2, 0, body.w, body.h);
    return path;
  }
}
