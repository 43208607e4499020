// Keeps dollies on their track and cameras on their dollies after changes the bindings do not
// see: a new track or dolly, a deleted track, a group or frame moved with dollies, cameras or
// track inside. Runs once after the operation that made it due.
import { isShapeId, type Editor, type TLShape, type TLShapeId } from "tldraw";

import { nearestOnPath } from "../../model/trackLayout";
import { bindingsFrom, bindingsTo, getDiagramShape, pageShapesOf } from "../shapes/diagramRecords";
import type { CameraShape, DollyShape } from "../shapes/diagramShapeTypes";
import { trackLayout } from "../shapes/pageLayouts";
import { bindDolly, cameraAnchor, dollyCameraPoint, guarded, moveDollyNow, placeCameras, placeDolly } from "./dollies";

const CONTAINERS: ReadonlySet<string> = new Set(["group", "frame"]);

export function installDollyUpkeep(editor: Editor): () => void {
  let due = false;
  let running = false;
  const containers = new Set<TLShapeId>();

  // Whether a shape sits inside one of the containers that moved.
  const moved = (id: TLShapeId) => {
    for (let parent = editor.getShape(id)?.parentId; parent && isShapeId(parent); parent = editor.getShape(parent)?.parentId) {
      if (containers.has(parent)) return true;
    }
    return false;
  };

  const upkeepOf = (dolly: DollyShape) => {
    const cameras = bindingsTo(editor, dolly.id, "dg-camera-on-dolly")
      .map((b) => getDiagramShape(editor, b.fromId, "dg-camera"))
      .filter((c): c is CameraShape => !!c);
    const dollyMoved = moved(dolly.id);
    const movedCamera = !dollyMoved && !editor.isShapeOrAncestorLocked(dolly.id) ? cameras.find((c) => moved(c.id)) : undefined;
    const following = () => {
      const anchor = cameraAnchor(movedCamera!);
      const point = dollyCameraPoint(dolly);
      return { x: dolly.x + anchor.x - point.x, y: dolly.y + anchor.y - point.y };
    };
    if (dolly.props.kind === "chapman") {
      if (movedCamera) moveDollyNow(editor, dolly.id, following());
      placeCameras(editor, getDiagramShape(editor, dolly.id, "dg-dolly")!);
      return;
    }
    const page = trackLayout(editor);
    const binding = bindingsFrom(editor, dolly.id, "dg-dolly-on-track")[0];
    if (!binding) {
      if (!page.shapes.length) return editor.deleteShape(dolly.id);
      const nearest = page.layout.paths
        .map((path) => nearestOnPath(path, dolly))
        .filter((n) => n !== null)
        .sort((a, b) => a.distance - b.distance)[0];
      if (nearest) bindDolly(editor, dolly, page.shapes[nearest.piece.section]!.id, nearest.piece, nearest.t);
      return;
    }
    const section = page.indexOf.get(binding.toId);
    const path = page.layout.paths.find((p) => section !== undefined && p.sections.includes(section));
    const pathMoved = path?.sections.some((i) => moved(page.shapes[i]!.id)) ?? false;
    if (!pathMoved && dollyMoved) moveDollyNow(editor, dolly.id, { x: dolly.x, y: dolly.y });
    else if (!pathMoved && movedCamera) moveDollyNow(editor, dolly.id, following());
    placeDolly(editor, dolly.id);
  };

  const run = () => {
    if (!due || running) return;
    running = true;
    try {
      guarded(editor, () => {
        for (const dolly of pageShapesOf(editor, "dg-dolly")) {
          const current = getDiagramShape(editor, dolly.id, "dg-dolly");
          if (current) upkeepOf(current);
        }
      });
    } finally {
      running = false;
      due = false;
      containers.clear();
    }
  };

  const type = (shape: TLShape) => shape.type as string;
  const offs = [
    editor.sideEffects.registerAfterCreateHandler("shape", (shape) => {
      if (type(shape) === "dg-track" || type(shape) === "dg-dolly") due = true;
    }),
    editor.sideEffects.registerAfterDeleteHandler("shape", (shape) => {
      if (type(shape) === "dg-track") due = true;
    }),
    editor.sideEffects.registerAfterChangeHandler("shape", (before, after) => {
      if (running) return;
      if (type(after) === "dg-track") due = true;
      else if (
        CONTAINERS.has(after.type) &&
        (before.x !== after.x || before.y !== after.y || before.rotation !== after.rotation || before.parentId !== after.parentId)
      ) {
        containers.add(after.id);
        due = true;
      }
    }),
    editor.sideEffects.registerOperationCompleteHandler(run),
  ];
  return () => offs.forEach((off) => off());
}
