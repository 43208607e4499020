// Boom mics: a telescoping pole with a microphone head, handheld or on a C stand base. Handles
// set the pole's length and turn the arm, the head and the base.
import { Rectangle2d, T, type TLHandle } from "tldraw";

import { SpriteImage } from "../../components/sprites/SpriteImage";
import { SpriteLayer } from "../../components/sprites/SpriteLayer";
import { DiagramShapeUtilBase, type DiagramHandleDragInfo, type DiagramRecordProps } from "../../components/shapes/diagramRecords";
import type { BoomShape } from "../../components/shapes/diagramShapeTypes";
import { initialOnly } from "../../components/shapes/diagramMigrations";
import { boundsPath } from "../../components/shapes/paths";
import { checkFinite } from "../../model/records";
import { rotateAbout } from "../../model/spriteBounds";
import type { Point } from "../../model/vec";
import { BOOM_DEFAULTS, checkBoomLength } from "../model/boomRecord";
import { BOOM_STOPS, rigOf } from "../model/boomParts";
import { clampToStops } from "../model/boomPole";
import { sweptDeg, type BoomProps, type BoomRig } from "../model/boomRig";
import { snapDeg } from "../model/degrees";

const finite = T.number.check(checkFinite);

type HandleKey = keyof BoomRig["handles"];
const HANDLES: readonly { id: string; key: HandleKey; label: string }[] = [
  { id: "boom-length", key: "length", label: "Boom length" },
  { id: "boom-arm", key: "arm", label: "Boom arm direction" },
  { id: "boom-head", key: "head", label: "Boom head direction" },
  { id: "boom-base", key: "base", label: "Boom base direction" },
];

const ORIGIN: Point = { x: 0, y: 0 };
const radians = (deg: number) => (deg * Math.PI) / 180;
const degrees = (rad: number) => (rad * 180) / Math.PI;

// The pointer's travel along the pole, away from the knuckle through the tip.
function outwardTravel(tip: Point, from: Point, to: Point): number {
  const reach = Math.hypot(tip.x, tip.y) || 1;
  return ((to.x - from.x) * tip.x + (to.y - from.y) * tip.y) / reach;
}

export class BoomShapeUtil extends DiagramShapeUtilBase {
  static type = "dg-boom" as const;
  static migrations = initialOnly("dg-boom");
  static props: DiagramRecordProps = {
    head: T.literalEnum("mic-blimp", "mic-deadcat"),
    support: T.literalEnum("none", "cstand"),
    lengthCm: T.number.check(checkBoomLength),
    armDeg: finite,
    headDeg: finite,
    baseDeg: finite,
  };

  override getDefaultProps(): BoomProps {
    return { ...BOOM_DEFAULTS };
  }
  override canResize() {
    return false;
  }
  override hideRotateHandle() {
    return true;
  }
  override hideSelectionBoundsFg() {
    return true;
  }

  override getGeometry(shape: BoomShape) {
    return new Rectangle2d({ ...rigOf(shape.props).bounds, isFilled: true });
  }

  override getHandles(shape: BoomShape): TLHandle[] {
    const { handles } = rigOf(shape.props);
    return HANDLES.flatMap(({ id, key, label }, i) => {
      const point = handles[key];
      return point ? [{ id, label, type: "vertex" as const, index: `a${i + 1}` as TLHandle["index"], x: point.x, y: point.y }] : [];
    });
  }

  override onHandleDrag(shape: BoomShape, info: DiagramHandleDragInfo) {
    if (this.editor.getIsReadonly() || this.editor.isShapeOrAncestorLocked(shape.id)) return;
    const initial = (info.initial ?? shape) as BoomShape;
    const handle = HANDLES.find((h) => h.id === info.handle.id);
    const rig = rigOf(initial.props);
    const start = handle ? rig.handles[handle.key] : null;
    if (!handle || !start) return;
    const to = { x: info.handle.x, y: info.handle.y };
    const snap = this.editor.inputs.shiftKey;
    const props = initial.props;
    const update = (next: Partial<BoomProps>) => ({ id: shape.id, type: shape.type, props: { ...props, ...next } });
    if (handle.key === "length") return update({ lengthCm: clampToStops(props.lengthCm + outwardTravel(rig.tip, start, to), BOOM_STOPS) });
    const about = handle.key === "head" ? rig.tip : ORIGIN;
    const swept = sweptDeg(about, start, to);
    if (props.support === "cstand") {
      if (handle.key === "arm") return update({ armDeg: snapDeg(props.armDeg + swept, snap) });
      if (handle.key === "head") return update({ headDeg: snapDeg(props.headDeg + swept, snap) });
      return update({ baseDeg: snapDeg(props.baseDeg + swept, snap) });
    }
    // Handheld, the arm and head handles turn the whole boom, about the hand or the microphone.
    const before = degrees(initial.rotation);
    const after = snapDeg(before + swept, snap);
    const pivot = rotateAbout(about, { deg: before, about: ORIGIN });
    const pivotAfter = rotateAbout(about, { deg: after, about: ORIGIN });
    return {
      id: shape.id,
      type: shape.type,
      rotation: radians(after),
      x: initial.x + pivot.x - pivotAfter.x,
      y: initial.y + pivot.y - pivotAfter.y,
    };
  }

  override component(shape: BoomShape) {
    return (
      <SpriteLayer>
        {rigOf(shape.props).parts.map(({ asset, alt, turn }) => (
          <SpriteImage key={alt} asset={asset} alt={alt} turn={turn} />
        ))}
      </SpriteLayer>
    );
  }

  override getIndicatorPath(shape: BoomShape) {
    return boundsPath(this.editor.getShapeGeometry(shape.id));
  }
}
