// The common part of walls, roads and dolly track: straight strips along their local +x axis
// with a handle at each end. Dragging an end keeps the other end where it is; the direction
// snaps to 45° steps unless Ctrl is held, and the sections joined at that end follow it. A moved
// section lands its end on another section's end within reach.
import { ZERO_INDEX_KEY, type TLHandle } from "tldraw";

import { followJoint, snapSectionDirection, translateSnap } from "../../model/sectionDrawing";
import { endPoint, sectionJoints } from "../../model/sections";
import type { Point } from "../../model/vec";
import { DiagramShapeUtilBase, type DiagramHandleDragInfo, updateDiagramShapes } from "./diagramRecords";
import { sectionPoses } from "./sectionPoses";
import type { SectionShape } from "./diagramShapeTypes";

export const SECTION_MIN_LENGTH_CM = 10;

interface JointMember {
  shape: SectionShape;
  fixed: Point;
  atStart: boolean;
}

export abstract class SectionShapeUtil<S extends SectionShape> extends DiagramShapeUtilBase {
  minLengthCm = SECTION_MIN_LENGTH_CM;
  private joint: JointMember[] = [];

  override canResize() {
    return false;
  }

  // Whether a set of changes may be applied; the track checks its layout.
  acceptUpdates(_updates: S[]): boolean {
    return true;
  }

  override getHandles(shape: S): TLHandle[] {
    return [
      { id: "wall-start", label: "Wall end", type: "vertex", index: ZERO_INDEX_KEY, x: 0, y: 0 },
      { id: "wall-end", label: "Wall end", type: "vertex", index: "a2" as TLHandle["index"], x: shape.props.lengthCm, y: 0 },
    ];
  }

  // The other sections meeting at the dragged end, each with its far end.
  override onHandleDragStart(shape: S, info: DiagramHandleDragInfo) {
    const { poses, shapes, indexOf } = sectionPoses(this.editor, shape.type);
    const index = indexOf.get(shape.id);
    if (index === undefined) return;
    const end = info.handle.id === "wall-start" ? "start" : "end";
    this.joint = sectionJoints(poses, endPoint(poses[index]!, end), index).map((j) => ({
      shape: shapes[j.index]!,
      fixed: endPoint(poses[j.index]!, j.end === "start" ? "end" : "start"),
      atStart: j.end === "start",
    }));
  }

  override onHandleDragEnd() {
    this.joint = [];
  }

  override onTranslate(_initial: S, current: S) {
    if (this.editor.inputs.ctrlKey || current.parentId !== this.editor.getCurrentPageId()) return;
    const { poses, shapes } = sectionPoses(this.editor, current.type);
    const selected = new Set(this.editor.getSelectedShapeIds());
    const others = poses.flatMap((pose, i) => (selected.has(shapes[i]!.id) ? [] : [endPoint(pose, "start"), endPoint(pose, "end")]));
    const own = { ...current.props, x: current.x, y: current.y, rotation: current.rotation };
    const shift = translateSnap([endPoint(own, "start"), endPoint(own, "end")], others);
    return shift ? { id: current.id, type: current.type, x: current.x + shift.x, y: current.y + shift.y } : undefined;
  }

  override onHandleDrag(shape: S, info: DiagramHandleDragInfo) {
    const initial = info.initial ?? shape;
    const { lengthCm } = initial.props;
    const cos = Math.cos(initial.rotation);
    const sin = Math.sin(initial.rotation);
    const toParent = (x: number, y: number) => ({ x: initial.x + x * cos - y * sin, y: initial.y + x * sin + y * cos });
    const handle = toParent(info.handle.x, info.handle.y);
    const draggingStart = info.handle.id === "wall-start";
    const fixed = draggingStart ? toParent(lengthCm, 0) : toParent(0, 0);
    const snapped = snapSectionDirection(fixed, handle, this.minLengthCm, !info.isPrecise && !this.editor.inputs.ctrlKey);
    const next = draggingStart
      ? {
          ...initial,
          x: fixed.x - Math.cos(snapped.rotation) * snapped.lengthCm,
          y: fixed.y - Math.sin(snapped.rotation) * snapped.lengthCm,
          rotation: snapped.rotation,
          props: { ...initial.props, lengthCm: snapped.lengthCm },
        }
      : { ...initial, rotation: snapped.rotation, props: { ...initial.props, lengthCm: snapped.lengthCm } };
    const unchanged = { id: shape.id, type: shape.type };
    if (!this.joint.length) return this.acceptUpdates([next]) ? next : unchanged;
    const own = { ...next.props, x: next.x, y: next.y, rotation: next.rotation };
    const jointPoint = endPoint(own, draggingStart ? "start" : "end");
    if (this.joint.some((m) => this.editor.isShapeOrAncestorLocked(m.shape.id))) return unchanged;
    const rebuilt = followJoint(this.joint, jointPoint, this.minLengthCm);
    if (!rebuilt) return unchanged;
    const members = this.joint.map((m, i) => ({
      ...m.shape,
      x: rebuilt[i]!.x,
      y: rebuilt[i]!.y,
      rotation: rebuilt[i]!.rotation,
      props: { ...m.shape.props, lengthCm: rebuilt[i]!.lengthCm },
    }));
    if (!this.acceptUpdates([next, ...(members as S[])])) return unchanged;
    // One write for the whole joint, so that openings on these walls see it joined throughout.
    updateDiagramShapes(this.editor, [next, ...members]);
    return next;
  }
}
