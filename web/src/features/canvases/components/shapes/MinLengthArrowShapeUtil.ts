// The kit's arrow, whose start and end handles stop short of meeting.
import { ArrowShapeUtil, type TLArrowShape, type TLHandleDragInfo } from "tldraw";

import { keepArrowLength } from "../../model/arrowLength";

export class MinLengthArrowShapeUtil extends ArrowShapeUtil {
  override onHandleDrag(shape: TLArrowShape, info: TLHandleDragInfo<TLArrowShape>) {
    const id = info.handle.id;
    if (id !== "start" && id !== "end") return super.onHandleDrag(shape, info);
    const handles = this.getHandles(shape);
    const other = handles.find((handle) => handle.id === (id === "start" ? "end" : "start"));
    const before = handles.find((handle) => handle.id === id);
    if (!other || !before) return super.onHandleDrag(shape, info);
    const kept = keepArrowLength(info.handle, other, before, id);
    return super.onHandleDrag(shape, kept === info.handle ? info : { ...info, handle: { ...info.handle, ...kept } });
  }
}
