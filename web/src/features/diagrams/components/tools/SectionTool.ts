// Drawing tools of walls, roads and dolly track: press where the section starts (an existing
// end within 30 cm is taken exactly) and drag it out; it snaps to 45° steps, lines its ends up
// with the ends around it and takes the length of a section it nearly matches, unless Ctrl is
// held, and ends exactly on an existing end within reach.
import { atom, createShapeId, StateNode, type TLShapeId } from "tldraw";

import {
  ALIGN_TOLERANCE_PX,
  DRAG_START_CM,
  type DrawingSection,
  type DrawnEnd,
  drawnSectionEnd,
  drawnSectionStart,
  type Guide,
  guidesAt,
} from "../../model/sectionDrawing";
import { endPoint } from "../../model/sections";
import { layTrack } from "../../model/trackLayout";
import { TRACK_METRICS } from "../../model/trackMetrics";
import type { Point } from "../../model/vec";
import { ROAD_METRICS } from "../../model/roadDashes";
import { WALL_DEFAULTS } from "../../model/records";
import { createDiagramShape, updateDiagramShape } from "../shapes/diagramRecords";
import type { SectionType } from "../shapes/diagramShapeTypes";
import { sectionPoses } from "../shapes/sectionPoses";

export const SECTION_HISTORY_MARK = "dg-wall-draw";

// What the alignment overlay and the drawing label show: before a press the hovered start and
// its guides (no origin), while drawing the section's end, its guides and a same-length match.
export interface SectionGuides {
  origin: Point | null;
  point: Point;
  rotation: number;
  lengthCm: number;
  guides: Guide[];
  match: DrawingSection | null;
}

export abstract class SectionTool extends StateNode {
  readonly guides = atom<SectionGuides | null>("dg-wall-guides", null);
  abstract readonly sectionType: SectionType;
  abstract readonly widthCm: number;
  minLengthCm = 10;
  private origin: Point | null = null;
  protected drawn: TLShapeId | null = null;

  override onEnter(info?: { origin?: Point }) {
    this.editor.setCursor({ type: "cross", rotation: 0 });
    this.origin = info?.origin ?? null;
    this.drawn = null;
    this.guides.set(null);
  }

  override onExit() {
    this.guides.set(null);
    if (this.drawn && this.origin) this.editor.deleteShape(this.drawn);
    this.origin = null;
    this.drawn = null;
  }

  // The page's sections of this type but the one being drawn.
  private sections(except?: TLShapeId): DrawingSection[] {
    const { poses, shapes } = sectionPoses(this.editor, this.sectionType);
    return poses.flatMap((pose, i) =>
      shapes[i]!.id === except ? [] : [{ start: endPoint(pose, "start"), end: endPoint(pose, "end"), lengthCm: pose.lengthCm }],
    );
  }

  protected ends(except?: TLShapeId): Point[] {
    const unique: Point[] = [];
    for (const { start, end } of this.sections(except))
      for (const p of [start, end]) if (!unique.some((q) => q.x === p.x && q.y === p.y)) unique.push(p);
    return unique;
  }

  private get precise() {
    return this.editor.inputs.ctrlKey;
  }

  private get toleranceCm() {
    return ALIGN_TOLERANCE_PX / this.editor.getZoomLevel();
  }

  override onPointerDown() {
    this.origin = drawnSectionStart(this.editor.inputs.currentPagePoint, this.ends(), this.toleranceCm, this.precise).point;
  }

  // Whether the page's sections with this one as given may stand; the track checks its layout.
  protected accepts(_pose: { x: number; y: number; rotation: number; lengthCm: number }, _id: TLShapeId | null): boolean {
    return true;
  }

  protected endFor(origin: Point, pointer: Point): DrawnEnd {
    const except = this.drawn ?? undefined;
    return drawnSectionEnd(origin, pointer, this.ends(except), this.sections(except), this.minLengthCm, this.toleranceCm, this.precise);
  }

  private showHoverGuides() {
    const start = drawnSectionStart(this.editor.inputs.currentPagePoint, this.ends(), this.toleranceCm, this.precise);
    this.guides.set(
      start.guides.length ? { origin: null, point: start.point, rotation: 0, lengthCm: 0, guides: start.guides, match: null } : null,
    );
  }

  override onPointerMove() {
    if (!this.origin) return this.showHoverGuides();
    if (!this.editor.inputs.isDragging && !this.drawn) return;
    const pointer = this.editor.inputs.currentPagePoint;
    if (!this.drawn && Math.hypot(pointer.x - this.origin.x, pointer.y - this.origin.y) < DRAG_START_CM) return;
    const end = this.endFor(this.origin, pointer);
    const { rotation, lengthCm } = end;
    const pose = { x: this.origin.x, y: this.origin.y, rotation, lengthCm };
    if (!this.accepts(pose, this.drawn)) return;
    const except = this.drawn ?? undefined;
    this.guides.set({
      origin: this.origin,
      point: end.point,
      rotation,
      lengthCm,
      guides: end.guides,
      match: end.match === null ? null : this.sections(except)[end.match]!,
    });
    if (!this.drawn) {
      this.drawn = createShapeId();
      this.editor.markHistoryStoppingPoint(SECTION_HISTORY_MARK);
      createDiagramShape(this.editor, {
        id: this.drawn,
        type: this.sectionType,
        x: pose.x,
        y: pose.y,
        rotation,
        props: { lengthCm, thicknessCm: this.widthCm },
      });
    } else updateDiagramShape(this.editor, { id: this.drawn, type: this.sectionType, rotation, props: { lengthCm } });
  }

  // Ctrl switches snapping off (and back on) at once.
  override onKeyDown() {
    this.onPointerMove();
  }

  override onKeyUp() {
    this.onPointerMove();
  }

  override onPointerUp() {
    this.onPointerMove();
    const drew = this.drawn !== null;
    this.guides.set(null);
    this.drawn = null;
    this.origin = null;
    if (!drew || !this.editor.getInstanceState().isToolLocked) this.editor.setCurrentTool("select");
  }

  override onCancel() {
    this.guides.set(null);
    if (this.drawn) this.editor.deleteShape(this.drawn);
    this.drawn = null;
    this.origin = null;
    this.editor.setCurrentTool("select");
  }
}

export class WallTool extends SectionTool {
  static override id = "dg-wall";
  readonly sectionType = "dg-wall" as const;
  readonly widthCm = WALL_DEFAULTS.thicknessCm;
}

export class RoadTool extends SectionTool {
  static override id = "dg-road";
  readonly sectionType = "dg-road" as const;
  readonly widthCm = ROAD_METRICS.widthCm;
}

export class TrackTool extends SectionTool {
  static override id = "dg-track";
  readonly sectionType = "dg-track" as const;
  readonly widthCm = TRACK_METRICS.gaugeCm;
  override minLengthCm = TRACK_METRICS.minLengthCm;

  // Track turns only in quarter turns from the section it continues.
  protected override endFor(origin: Point, pointer: Point): DrawnEnd {
    const { poses } = sectionPoses(this.editor, "dg-track");
    const from = poses.find((pose) =>
      (["start", "end"] as const).some((end) => {
        const p = endPoint(pose, end);
        return Math.abs(p.x - origin.x) <= 1e-6 && Math.abs(p.y - origin.y) <= 1e-6;
      }),
    );
    const base = from?.rotation ?? 0;
    const raw = Math.atan2(pointer.y - origin.y, pointer.x - origin.x);
    const rotation = base + Math.round((raw - base) / (Math.PI / 2)) * (Math.PI / 2);
    const projection = (pointer.x - origin.x) * Math.cos(rotation) + (pointer.y - origin.y) * Math.sin(rotation);
    const lengthCm = Math.max(TRACK_METRICS.minLengthCm, projection);
    const point = { x: origin.x + Math.cos(rotation) * lengthCm, y: origin.y + Math.sin(rotation) * lengthCm };
    const others = this.ends(this.drawn ?? undefined).filter((p) => p.x !== origin.x || p.y !== origin.y);
    return { rotation, lengthCm, point, guides: guidesAt(point, others), match: null };
  }

  protected override accepts(pose: { x: number; y: number; rotation: number; lengthCm: number }, id: TLShapeId | null) {
    const { poses, shapes } = sectionPoses(this.editor, "dg-track");
    const others = poses.filter((_, i) => shapes[i]!.id !== id);
    return layTrack([...others, pose]).refused.length === 0;
  }
}
