// The camera whose field-of-view handle is being dragged, for the lens tag beside the handle.
import { atom, type TLShapeId } from "tldraw";

export const draggingCameraAtom = atom<TLShapeId | null>("dg-dragging-camera", null);
