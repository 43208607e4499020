// The windows and doors bound to a wall, as stretches along it from its start.
import type { Editor, TLShapeId } from "tldraw";

import type { WallSpan } from "../../model/openings";
import { bindingsFrom, bindingsTo, getDiagramShape } from "./diagramRecords";

export interface WallOpenings {
  windows: WallSpan[];
  doors: (WallSpan & { open: boolean })[];
}

export function wallOpenings(editor: Editor, wallId: TLShapeId): WallOpenings {
  const found: WallOpenings = { windows: [], doors: [] };
  for (const binding of bindingsTo(editor, wallId, "dg-window-on-wall")) {
    const opening = getDiagramShape(editor, binding.fromId, "dg-window");
    if (!opening) continue;
    // An opening round a corner has one piece per wall it lies on.
    const pieces = opening.props.piecesCm;
    const lengthCm =
      pieces.length === bindingsFrom(editor, opening.id, "dg-window-on-wall").length
        ? (pieces[binding.props.order] ?? opening.props.lengthCm)
        : opening.props.lengthCm;
    const span = { startCm: binding.props.startCm, lengthCm };
    if (opening.props.door) found.doors.push({ ...span, open: opening.props.door.open });
    else found.windows.push(span);
  }
  return found;
}
