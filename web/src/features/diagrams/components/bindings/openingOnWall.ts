// Keeps openings, their wall bindings and the walls consistent: an opening follows its walls,
// runs round corners, splits where its chain breaks and goes with its wall.
import { createShapeId, getIndexBetween, type Editor, type TLShapeId } from "tldraw";

import { cornerMerge } from "../../model/openingEdits";
import {
  insertedOpening,
  type OpeningBinding,
  type OpeningPlacement,
  openingPolyline,
  openingRun,
  placementChanged,
  placeOnRun,
  reconcileOpening,
  splitPieces,
} from "../../model/openings";
import type { DoorSettings } from "../../model/records";
import {
  bindingsFrom,
  createDiagramBinding,
  createDiagramShape,
  DiagramBindingUtilBase,
  getDiagramShape,
  pageShapesOf,
  updateDiagramBinding,
  updateDiagramShape,
} from "../shapes/diagramRecords";
import type { OpeningOnWall, OpeningShape } from "../shapes/diagramShapeTypes";
import { sectionPoses } from "../shapes/sectionPoses";
import { OPENING_ON_WALL_MIGRATIONS } from "../shapes/diagramMigrations";

let reconciling = false;

type PagedWalls = ReturnType<typeof sectionPoses>;

// The page's walls and an opening's bindings in terms of their indexes.
function openingOnPage(editor: Editor, opening: OpeningShape) {
  const walls = sectionPoses(editor, "dg-wall");
  const bindings = bindingsFrom(editor, opening.id, "dg-window-on-wall");
  const indexed = bindings.map((b) => ({ wall: walls.indexOf.get(b.toId) ?? -1, startCm: b.props.startCm, order: b.props.order }));
  const pose = { ...opening.props, x: opening.x, y: opening.y, rotation: opening.rotation };
  return { walls, bindings, indexed, pose };
}

// The run a bound opening lies on and where it starts, for drags and slides along its walls.
export function openingRunOnPage(editor: Editor, opening: OpeningShape) {
  const { walls, indexed, pose } = openingOnPage(editor, opening);
  const onRun = openingRun(walls.poses, pose, indexed);
  return onRun && !("split" in onRun) ? { walls: walls.poses, ...onRun } : null;
}

// Writes an opening's placement and the bindings it implies, reusing bindings to the same wall.
function writePlacement(
  editor: Editor,
  opening: OpeningShape,
  walls: PagedWalls,
  placed: { bindings: OpeningBinding[]; placement: OpeningPlacement },
) {
  const unused = bindingsFrom(editor, opening.id, "dg-window-on-wall");
  placed.bindings.forEach((wanted) => {
    const wallId = walls.shapes[wanted.wall]!.id;
    const at = unused.findIndex((b) => b.toId === wallId);
    if (at >= 0) {
      const [binding] = unused.splice(at, 1) as [OpeningOnWall];
      if (Math.abs(binding.props.startCm - wanted.startCm) > 1e-4 || binding.props.order !== wanted.order)
        updateDiagramBinding(editor, binding, { startCm: wanted.startCm, order: wanted.order });
    } else createDiagramBinding(editor, "dg-window-on-wall", opening.id, wallId, { startCm: wanted.startCm, order: wanted.order });
  });
  for (const binding of unused) editor.deleteBinding(binding.id);
  const current = getDiagramShape(editor, opening.id, "dg-window")!;
  if (placementChanged({ ...current.props, x: current.x, y: current.y, rotation: current.rotation }, placed.placement)) {
    const { x, y, rotation, ...props } = placed.placement;
    updateDiagramShape(editor, { id: opening.id, type: "dg-window", x, y, rotation, props });
  }
  restack(
    editor,
    opening,
    placed.bindings.map((b) => walls.shapes[b.wall]!.id),
  );
}

// Puts a bound opening over an interval of its run (an end drag or a slide); the handlers that
// fire on these writes then find it consistent.
export function placeOpeningOnRun(editor: Editor, openingId: TLShapeId, startCm: number, lengthCm: number) {
  const opening = getDiagramShape(editor, openingId, "dg-window");
  const onRun = opening && openingRunOnPage(editor, opening);
  if (!opening || !onRun) return;
  const placed = placeOnRun(onRun.walls, onRun.run, startCm, lengthCm, opening.props.door !== null);
  if (!placed) return;
  reconciling = true;
  try {
    editor.run(() => writePlacement(editor, opening, sectionPoses(editor, "dg-wall"), placed));
  } finally {
    reconciling = false;
  }
}

// The page points of an opening's two ends: the beginning of its first piece and the end of its last.
function openingEnds(editor: Editor, opening: OpeningShape) {
  const transform = editor.getShapePageTransform(opening.id);
  const { points } = openingPolyline(opening.props);
  return { near: transform.applyToPoint(points[0]!), far: transform.applyToPoint(points[points.length - 1]!) };
}

// Joins the opening with a matching one that meets it at a corner, then places the one kept.
function mergeAtCorners(editor: Editor, opening: OpeningShape, walls: PagedWalls) {
  const atCorner = (shape: OpeningShape) => {
    const indexed = bindingsFrom(editor, shape.id, "dg-window-on-wall").map((b) => ({
      wall: walls.indexOf.get(b.toId) ?? -1,
      startCm: b.props.startCm,
      order: b.props.order,
    }));
    return { door: shape.props.door, ...openingEnds(editor, shape), bindings: indexed, piecesCm: shape.props.piecesCm };
  };
  const others = pageShapesOf(editor, "dg-window").filter((o) => o.id !== opening.id);
  const merge = cornerMerge(walls.poses, atCorner(opening), others.map(atCorner));
  if (!merge) return;
  const keep = merge.keep === "self" ? opening : others[merge.keep]!;
  const drop = merge.drop === "self" ? opening : others[merge.drop]!;
  editor.deleteShape(drop.id);
  for (const binding of bindingsFrom(editor, keep.id, "dg-window-on-wall")) editor.deleteBinding(binding.id);
  merge.bindings.forEach((b) =>
    createDiagramBinding(editor, "dg-window-on-wall", keep.id, walls.shapes[b.wall]!.id, { startCm: b.startCm, order: b.order }),
  );
  const lengthCm = merge.piecesCm.reduce((sum, l) => sum + l, 0);
  updateDiagramShape(editor, { id: keep.id, type: "dg-window", props: { piecesCm: merge.piecesCm, lengthCm } });
  return keep.id;
}

export function reconcileOpeningShape(editor: Editor, openingId: TLShapeId, mode: "origin" | "bindings") {
  if (reconciling) return;
  const opening = getDiagramShape(editor, openingId, "dg-window");
  if (!opening) return;
  const { walls, bindings, indexed, pose } = openingOnPage(editor, opening);
  const result = reconcileOpening(walls.poses, pose, indexed, mode);
  if (!result) return;
  reconciling = true;
  let merged: TLShapeId | undefined;
  try {
    editor.run(() => {
      if (result.kind === "split") {
        const ordered = [...bindings].sort((a, b) => a.props.order - b.props.order);
        const parts = splitPieces(opening.props, indexed, result.after);
        const movedId = createShapeId();
        createDiagramShape(editor, {
          id: movedId,
          type: "dg-window",
          props: { ...opening.props, piecesCm: parts.moved.piecesCm, turnsRad: parts.moved.turnsRad, lengthCm: parts.moved.lengthCm },
        });
        ordered.slice(result.after + 1).forEach((binding, i) => {
          editor.deleteBinding(binding.id);
          createDiagramBinding(editor, "dg-window-on-wall", movedId, binding.toId, { startCm: binding.props.startCm, order: i });
        });
        updateDiagramShape(editor, {
          id: opening.id,
          type: "dg-window",
          props: { piecesCm: parts.kept.piecesCm, turnsRad: parts.kept.turnsRad, lengthCm: parts.kept.lengthCm },
        });
        reconciling = false;
        reconcileOpeningShape(editor, opening.id, "bindings");
        reconcileOpeningShape(editor, movedId, "bindings");
        return;
      }
      writePlacement(editor, opening, walls, result);
      if (mode === "bindings") merged = mergeAtCorners(editor, getDiagramShape(editor, opening.id, "dg-window")!, walls);
    });
  } finally {
    reconciling = false;
  }
  if (merged) reconcileOpeningShape(editor, merged, "bindings");
}

// An opening renders above every wall it sits in.
function restack(editor: Editor, opening: OpeningShape, wallIds: TLShapeId[]) {
  const current = editor.getShape(opening.id);
  if (!current) return;
  const highest = wallIds
    .map((id) => editor.getShape(id))
    .filter((w) => !!w && w.parentId === current.parentId)
    .sort((a, b) => (a!.index < b!.index ? 1 : -1))[0];
  if (!highest || current.index > highest.index) return;
  const above = editor
    .getSortedChildIdsForParent(current.parentId)
    .map((id) => editor.getShape(id))
    .find((s) => !!s && s.id !== current.id && s.index > highest.index);
  updateDiagramShape(editor, { id: opening.id, type: "dg-window", index: getIndexBetween(highest.index, above?.index) });
}

export class OpeningOnWallBindingUtil extends DiagramBindingUtilBase {
  static type = "dg-window-on-wall" as const;
  static migrations = OPENING_ON_WALL_MIGRATIONS;

  override getDefaultProps(): OpeningOnWall["props"] {
    return { startCm: 0, order: 0 };
  }

  override onAfterChangeToShape({ binding }: { binding: OpeningOnWall }) {
    reconcileOpeningShape(this.editor, binding.fromId, "bindings");
  }

  override onAfterChangeFromShape({
    binding,
    shapeBefore,
    shapeAfter,
  }: {
    binding: OpeningOnWall;
    shapeBefore: { x: number; y: number; rotation: number };
    shapeAfter: { x: number; y: number; rotation: number };
  }) {
    if (binding.props.order !== 0) return;
    const moved = shapeBefore.x !== shapeAfter.x || shapeBefore.y !== shapeAfter.y || shapeBefore.rotation !== shapeAfter.rotation;
    reconcileOpeningShape(this.editor, binding.fromId, moved ? "origin" : "bindings");
  }

  // Deleting a wall deletes its openings first.
  override onBeforeDeleteToShape({ binding }: { binding: OpeningOnWall }) {
    this.editor.deleteShape(binding.fromId);
  }
}

export function insertOpening(editor: Editor, wallId: TLShapeId, door: boolean) {
  const wall = getDiagramShape(editor, wallId, "dg-wall");
  if (!wall || editor.getIsReadonly() || editor.isShapeOrAncestorLocked(wall.id)) return;
  const { startCm, props } = insertedOpening(wall.props, door);
  const transform = editor.getShapePageTransform(wall.id);
  const origin = transform.applyToPoint({ x: startCm, y: 0 });
  const id = createShapeId();
  editor.markHistoryStoppingPoint(door ? "insert door" : "insert window");
  editor.run(() => {
    createDiagramShape(editor, { id, type: "dg-window", x: origin.x, y: origin.y, rotation: transform.rotation(), props });
    createDiagramBinding(editor, "dg-window-on-wall", id, wall.id, { startCm, order: 0 });
  });
  editor.setCurrentTool("select");
  editor.select(id);
}

export function changeDoor(editor: Editor, openingId: TLShapeId, change: (door: DoorSettings) => DoorSettings) {
  const opening = getDiagramShape(editor, openingId, "dg-window");
  if (!opening?.props.door || editor.getIsReadonly() || editor.isShapeOrAncestorLocked(opening.id)) return;
  editor.markHistoryStoppingPoint("door options");
  updateDiagramShape(editor, { id: opening.id, type: "dg-window", props: { door: change(opening.props.door) } });
}

// Openings that lost every wall go at the end of the operation that removed them.
export function installOrphanOpeningRemoval(editor: Editor): () => void {
  let pending: ReturnType<typeof setTimeout> | null = null;
  const sweep = () => {
    pending = null;
    const orphans = pageShapesOf(editor, "dg-window").filter((o) => !bindingsFrom(editor, o.id, "dg-window-on-wall").length);
    if (orphans.length) editor.deleteShapes(orphans.map((o) => o.id));
  };
  const off = editor.sideEffects.registerOperationCompleteHandler(() => {
    if (!pending) pending = setTimeout(sweep, 0);
  });
  return () => {
    off();
    if (pending) clearTimeout(pending);
  };
}
