// Dollies on their track and cameras on their dollies: placing them when what carries them
// changes, sliding a track dolly along its own path, and the commands that add them.
import { createShapeId, type Editor, type TLShape, type TLShapeId } from "tldraw";

import { CAMERA_KINDS } from "../../model/camera";
import { DOLLY_DROP_RADIUS_CM, DOLLY_PARTS } from "../../model/dollyParts";
import { nearestOnPath, pointOnPiece, type TrackPath, type TrackPiece } from "../../model/trackLayout";
import type { Point } from "../../model/vec";
import {
  bindingsFrom,
  bindingsTo,
  createDiagramBinding,
  createDiagramShape,
  DiagramBindingUtilBase,
  getDiagramShape,
  pageShapesOf,
  updateDiagramBinding,
  updateDiagramShape,
} from "../shapes/diagramRecords";
import type { CameraOnDolly, CameraShape, DollyOnTrack, DollyShape } from "../shapes/diagramShapeTypes";
import { initialBindingOnly } from "../shapes/diagramMigrations";
import { trackLayout } from "../shapes/pageLayouts";

let placing = false;

// Runs the placing work in one transaction; handlers that fire on its own writes do nothing.
export function guarded(editor: Editor, work: () => void) {
  if (placing) return;
  placing = true;
  try {
    editor.run(work);
  } finally {
    placing = false;
  }
}

const rotate = (p: Point, r: number): Point => ({ x: p.x * Math.cos(r) - p.y * Math.sin(r), y: p.x * Math.sin(r) + p.y * Math.cos(r) });

export function dollyCameraPoint(dolly: DollyShape): Point {
  const offset = rotate(DOLLY_PARTS[dolly.props.kind].cameraPoint, dolly.rotation);
  return { x: dolly.x + offset.x, y: dolly.y + offset.y };
}

export function cameraAnchor(camera: CameraShape): Point {
  const offset = rotate({ x: 0, y: CAMERA_KINDS[camera.props.kind].anchorBehindCm }, camera.rotation);
  return { x: camera.x + offset.x, y: camera.y + offset.y };
}

function pathOfTrack(editor: Editor, trackId: TLShapeId): { path: TrackPath; section: number } | null {
  const page = trackLayout(editor);
  const section = page.indexOf.get(trackId);
  if (section === undefined) return null;
  const path = page.layout.paths.find((p) => p.sections.includes(section));
  return path ? { path, section } : null;
}

export function placeCameras(editor: Editor, dolly: DollyShape) {
  for (const binding of bindingsTo(editor, dolly.id, "dg-camera-on-dolly")) {
    const camera = getDiagramShape(editor, binding.fromId, "dg-camera");
    if (!camera) continue;
    const rotation = dolly.rotation + binding.props.rotation;
    const point = dollyCameraPoint(dolly);
    const offset = rotate({ x: 0, y: CAMERA_KINDS[camera.props.kind].anchorBehindCm }, rotation);
    const support = dolly.props.kind === "track" ? "tripod" : "none";
    const x = point.x - offset.x;
    const y = point.y - offset.y;
    if (
      Math.abs(camera.x - x) < 1e-8 &&
      Math.abs(camera.y - y) < 1e-8 &&
      Math.abs(camera.rotation - rotation) < 1e-10 &&
      camera.props.support === support
    )
      continue;
    updateDiagramShape(editor, { id: camera.id, type: "dg-camera", x, y, rotation, props: { support } });
  }
}

// Puts a track dolly where its binding says, facing along the track.
export function placeDolly(editor: Editor, dollyId: TLShapeId) {
  const dolly = getDiagramShape(editor, dollyId, "dg-dolly");
  const binding = dolly && bindingsFrom(editor, dolly.id, "dg-dolly-on-track")[0];
  if (!dolly || !binding || dolly.props.kind !== "track") return;
  const found = pathOfTrack(editor, binding.toId);
  if (!found) return;
  const own = found.path.pieces.filter((p) => p.section === found.section);
  const piece = own.find((p) => p.slot === binding.props.piece) ?? own[0];
  if (!piece) return;
  const at = pointOnPiece(piece, piece.reversed ? 1 - binding.props.t : binding.props.t);
  const rotation = at.heading + Math.PI / 2 + (piece.reversed !== binding.props.reverse ? Math.PI : 0);
  const moved = Math.hypot(dolly.x - at.x, dolly.y - at.y) >= 1e-8 || Math.abs(dolly.rotation - rotation) >= 1e-10;
  if (moved) updateDiagramShape(editor, { id: dolly.id, type: "dg-dolly", x: at.x, y: at.y, rotation });
  placeCameras(editor, getDiagramShape(editor, dolly.id, "dg-dolly")!);
}

// Binds a dolly to a piece at t, keeping the way it faces now.
export function bindDolly(editor: Editor, dolly: DollyShape, trackId: TLShapeId, piece: TrackPiece, t: number) {
  const current = bindingsFrom(editor, dolly.id, "dg-dolly-on-track")[0];
  const here = pointOnPiece(piece, t).heading;
  const facing = current ? dolly.rotation - Math.PI / 2 : here;
  const sectionT = piece.reversed ? 1 - t : t;
  const reverse = Math.cos(here - facing) < 0 !== piece.reversed;
  const props = { piece: piece.slot, t: sectionT, reverse };
  if (current && current.toId === trackId) updateDiagramBinding(editor, current, props);
  else {
    if (current) editor.deleteBinding(current.id);
    createDiagramBinding(editor, "dg-dolly-on-track", dolly.id, trackId, props);
  }
  placeDolly(editor, dolly.id);
}

// Moves a dolly to a page point: a Chapman dolly goes there, a track dolly to the nearest
// point of its own path. For work already inside `guarded`.
export function moveDollyNow(editor: Editor, dollyId: TLShapeId, point: Point) {
  const dolly = getDiagramShape(editor, dollyId, "dg-dolly");
  if (!dolly) return;
  if (dolly.props.kind === "chapman") {
    updateDiagramShape(editor, { id: dolly.id, type: "dg-dolly", x: point.x, y: point.y });
    placeCameras(editor, getDiagramShape(editor, dolly.id, "dg-dolly")!);
    return;
  }
  const binding = bindingsFrom(editor, dolly.id, "dg-dolly-on-track")[0];
  const found = binding && pathOfTrack(editor, binding.toId);
  if (!found) return;
  const nearest = nearestOnPath(found.path, point);
  if (!nearest) return;
  const page = trackLayout(editor);
  bindDolly(editor, dolly, page.shapes[nearest.piece.section]!.id, nearest.piece, nearest.t);
}

export function moveDolly(editor: Editor, dollyId: TLShapeId, point: Point) {
  guarded(editor, () => moveDollyNow(editor, dollyId, point));
}

export class DollyOnTrackBindingUtil extends DiagramBindingUtilBase {
  static type = "dg-dolly-on-track" as const;
  static migrations = initialBindingOnly("dg-dolly-on-track");
  override getDefaultProps(): DollyOnTrack["props"] {
    return { piece: "straight", t: 0.5, reverse: false };
  }
  override onAfterCreate({ binding }: { binding: DollyOnTrack }) {
    guarded(this.editor, () => placeDolly(this.editor, binding.fromId));
  }
  override onAfterChange({ bindingAfter }: { bindingAfter: DollyOnTrack }) {
    guarded(this.editor, () => placeDolly(this.editor, bindingAfter.fromId));
  }
  override onAfterChangeToShape({ binding }: { binding: DollyOnTrack }) {
    guarded(this.editor, () => placeDolly(this.editor, binding.fromId));
  }
  // Deleting a track deletes the dollies on it.
  override onBeforeDeleteToShape({ binding }: { binding: DollyOnTrack }) {
    this.editor.deleteShape(binding.fromId);
  }
}

export class CameraOnDollyBindingUtil extends DiagramBindingUtilBase {
  static type = "dg-camera-on-dolly" as const;
  static migrations = initialBindingOnly("dg-camera-on-dolly");
  override getDefaultProps(): CameraOnDolly["props"] {
    return { rotation: 0 };
  }
  override onAfterChangeToShape({ binding }: { binding: CameraOnDolly }) {
    const dolly = getDiagramShape(this.editor, binding.toId, "dg-dolly");
    if (dolly) guarded(this.editor, () => placeCameras(this.editor, dolly));
  }
  // Turning the camera changes its turn on the dolly; moving it drags the dolly along.
  override onAfterChangeFromShape({
    binding,
    shapeBefore,
    shapeAfter,
  }: {
    binding: CameraOnDolly;
    shapeBefore: TLShape;
    shapeAfter: TLShape;
  }) {
    if (placing) return;
    const editor = this.editor;
    const dolly = getDiagramShape(editor, binding.toId, "dg-dolly");
    if (!dolly) return;
    if (editor.isShapeOrAncestorLocked(dolly.id)) {
      guarded(editor, () => placeCameras(editor, dolly));
      return;
    }
    if (shapeAfter.rotation !== shapeBefore.rotation && !editor.isIn("select.translating")) {
      guarded(editor, () => {
        updateDiagramBinding(editor, binding, { rotation: shapeAfter.rotation - dolly.rotation });
        placeCameras(editor, getDiagramShape(editor, dolly.id, "dg-dolly")!);
      });
      return;
    }
    if (shapeAfter.x === shapeBefore.x && shapeAfter.y === shapeBefore.y) return;
    const anchor = cameraAnchor(shapeAfter as unknown as CameraShape);
    const point = dollyCameraPoint(dolly);
    moveDolly(editor, dolly.id, { x: dolly.x + anchor.x - point.x, y: dolly.y + anchor.y - point.y });
    guarded(editor, () => placeCameras(editor, getDiagramShape(editor, dolly.id, "dg-dolly")!));
  }
}

export function putCameraOnDolly(editor: Editor, cameraId: TLShapeId, dollyId: TLShapeId): boolean {
  const camera = getDiagramShape(editor, cameraId, "dg-camera");
  const dolly = getDiagramShape(editor, dollyId, "dg-dolly");
  if (!camera || !dolly || editor.getIsReadonly()) return false;
  if (editor.isShapeOrAncestorLocked(camera.id) || editor.isShapeOrAncestorLocked(dolly.id)) return false;
  if (bindingsTo(editor, dolly.id, "dg-camera-on-dolly").length || bindingsFrom(editor, camera.id, "dg-camera-on-dolly").length)
    return false;
  guarded(editor, () => {
    updateDiagramShape(editor, { id: camera.id, type: "dg-camera", props: { support: dolly.props.kind === "track" ? "tripod" : "none" } });
    createDiagramBinding(editor, "dg-camera-on-dolly", camera.id, dolly.id, { rotation: camera.rotation - dolly.rotation });
    editor.bringToFront([camera.id]);
    placeCameras(editor, getDiagramShape(editor, dolly.id, "dg-dolly")!);
  });
  return true;
}

export function dropCameraOnDolly(editor: Editor, cameraId: TLShapeId) {
  const camera = getDiagramShape(editor, cameraId, "dg-camera");
  if (!camera || bindingsFrom(editor, camera.id, "dg-camera-on-dolly").length) return;
  const anchor = cameraAnchor(camera);
  const free = pageShapesOf(editor, "dg-dolly")
    .filter(
      (d) => !editor.isShapeOrAncestorLocked(d.id) && !editor.isShapeHidden(d.id) && !bindingsTo(editor, d.id, "dg-camera-on-dolly").length,
    )
    .map((d) => {
      const p = dollyCameraPoint(d);
      return { dolly: d, distance: Math.hypot(p.x - anchor.x, p.y - anchor.y) };
    })
    .filter((c) => c.distance <= DOLLY_DROP_RADIUS_CM)
    .sort((a, b) => a.distance - b.distance);
  if (free[0]) putCameraOnDolly(editor, camera.id, free[0].dolly.id);
}

export function addTrackDolly(editor: Editor, trackId: TLShapeId) {
  if (editor.getIsReadonly() || editor.isShapeOrAncestorLocked(trackId)) return;
  const found = pathOfTrack(editor, trackId);
  const piece = found?.path.pieces.find((p) => p.section === found.section && p.kind === "straight");
  if (!piece) return;
  const id = createShapeId();
  editor.setCurrentTool("select");
  editor.markHistoryStoppingPoint("add track dolly");
  const mid = pointOnPiece(piece, 0.5);
  editor.run(() => {
    createDiagramShape(editor, { id, type: "dg-dolly", x: mid.x, y: mid.y, rotation: mid.heading + Math.PI / 2, props: { kind: "track" } });
    createDiagramBinding(editor, "dg-dolly-on-track", id, trackId, { piece: "straight", t: 0.5, reverse: piece.reversed });
  });
  editor.select(id);
}

export function addDollyCamera(editor: Editor, dollyId: TLShapeId) {
  const dolly = getDiagramShape(editor, dollyId, "dg-dolly");
  if (!dolly || editor.getIsReadonly() || editor.isShapeOrAncestorLocked(dolly.id)) return;
  if (bindingsTo(editor, dolly.id, "dg-camera-on-dolly").length) return;
  const id = createShapeId();
  editor.setCurrentTool("select");
  editor.markHistoryStoppingPoint("add dolly camera");
  const point = dollyCameraPoint(dolly);
  createDiagramShape(editor, { id, type: "dg-camera", x: point.x, y: point.y, rotation: dolly.rotation });
  putCameraOnDolly(editor, id, dolly.id);
  editor.select(id);
}

export function addChapmanDolly(editor: Editor) {
  if (editor.getIsReadonly()) return;
  const id = createShapeId();
  const centre = editor.getViewportPageBounds().center;
  editor.setCurrentTool("select");
  editor.markHistoryStoppingPoint("add Chapman dolly");
  createDiagramShape(editor, { id, type: "dg-dolly", x: centre.x, y: centre.y, props: { kind: "chapman" } });
  editor.select(id);
}
