// The common part of walls, roads and dolly track: straight strips along their local +x axis
// with a handle at each end. Dragging an end keeps the other end where it is; the direction
// snaps to 45° steps unless Ctrl is held.
import { ZERO_INDEX_KEY, type TLHandle } from "tldraw";

import { snapSectionDirection } from "../../model/sectionDrawing";
import { DiagramShapeUtilBase, type DiagramHandleDragInfo } from "./diagramRecords";
import type { SectionShape } from "./diagramShapeTypes";

export const SECTION_MIN_LENGTH_CM = 10;

export abstract class SectionShapeUtil<S extends SectionShape> extends DiagramShapeUtilBase {
  minLengthCm = SECTION_MIN_LENGTH_CM;

  override canResize() {
    return false;
  }

  // Whether a set of changes may be applied; the track checks its layout.
  acceptUpdates(_updates: S[]): boolean {
    return true;
  }

  override getHandles(shape: S): TLHandle[] {
    return [
      { id: "wall-start", type: "vertex", index: ZERO_INDEX_KEY, x: 0, y: 0 },
      { id: "wall-end", type: "vertex", index: "a2" as TLHandle["index"], x: shape.props.lengthCm, y: 0 },
    ];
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
    return this.acceptUpdates([next]) ? next : { id: shape.id, type: shape.type };
  }
}
