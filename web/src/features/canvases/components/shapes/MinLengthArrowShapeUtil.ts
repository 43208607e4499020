// The kit's arrow, whose start and end handles stop short of meeting.
import { ArrowShapeUtil, type TLArrowShape, type TLHandleDragInfo, type VecModel } from "tldraw";

import { keepArrowLength } from "../../model/arrowLength";

export class MinLengthArrowShapeUtil extends ArrowShapeUtil {
  override onHandleDrag(shape: TLArrowShape, info: TLHandleDragInfo<TLArrowShape>) {
    const id = info.handle.id;
    if (id !== "start" && id !== "end") return super.onHandleDrag(shape, info);
    // Both ends as they were before this drag step (a bound end where its binding puts it).
    const handles = this.getHandles(shape);
    const other = handles.find((handle) => handle.id === (id === "start" ? "end" : "start"));
    const before = handles.find((handle) => handle.id === id);
    // The kit places the dragged end, snapped to the grid when snapping is on; an end that binds
    // to a shape has no position of its own.
    const update = super.onHandleDrag(shape, info);
    const props = update?.props as Partial<Record<"start" | "end", VecModel>> | undefined;
    const placed = props?.[id];
    if (!update || !placed || !other || !before) return update;
    const kept = keepArrowLength(placed, other, before, id);
    return kept === placed ? update : { ...update, props: { ...props, [id]: kept } };
  }
}
