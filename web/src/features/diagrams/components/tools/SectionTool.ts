// Drawing tools of walls, roads and dolly track: press where the section starts (an existing
// end within 30 cm is taken exactly) and drag it out; it snaps to 45° steps unless Ctrl is
// held and ends exactly on an existing end within reach.
import { atom, createShapeId, StateNode, type TLShapeId } from "tldraw";

import { DRAG_START_CM, drawnSectionEnd, drawnSectionStart } from "../../model/sectionDrawing";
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

// What the drawing label shows while a section is drawn.
export interface SectionGuides {
  point: Point;
  rotation: number;
  lengthCm: number;
  match: null;
}

export abstract class SectionTool extends StateNode {
  readonly guides = atom<SectionGuides | null>("dg-wall-guides", null);
  abstract readonly sectionType: SectionType;
  abstract readonly widthCm: number;
  minLengthCm = 10;
  private origin: Point | null = null;
  private drawn: TLShapeId | null = null;

  override onEnter(info?: { origin?: Point }) {
    this.editor.setCursor({ type: "cross", rotation: 0 });
    this.origin = info?.origin ?? null;
    this.drawn = null;
  }

  override onExit() {
    this.guides.set(null);
    if (this.drawn && this.origin) this.editor.deleteShape(this.drawn);
    this.origin = null;
    this.drawn = null;
  }

  private ends(except?: TLShapeId): Point[] {
    const { poses, shapes } = sectionPoses(this.editor, this.sectionType);
    return poses.flatMap((pose, i) => (shapes[i]!.id === except ? [] : [endPoint(pose, "start"), endPoint(pose, "end")]));
  }

  override onPointerDown() {
    this.origin = drawnSectionStart(this.editor.inputs.currentPagePoint, this.ends());
  }

  // Whether the page's sections with this one as given may stand; the track checks its layout.
  protected accepts(_pose: { x: number; y: number; rotation: number; lengthCm: number }, _id: TLShapeId | null): boolean {
    return true;
  }

  protected endFor(origin: Point, pointer: Point) {
    return drawnSectionEnd(origin, pointer, this.ends(this.drawn ?? undefined), this.minLengthCm, !this.editor.inputs.ctrlKey);
  }

  override onPointerMove() {
    if (!this.origin || !this.editor.inputs.isDragging) return;
    const pointer = this.editor.inputs.currentPagePoint;
    if (!this.drawn && Math.hypot(pointer.x - this.origin.x, pointer.y - this.origin.y) < DRAG_START_CM) return;
    const { rotation, lengthCm } = this.endFor(this.origin, pointer);
    const pose = { x: this.origin.x, y: this.origin.y, rotation, lengthCm };
    if (!this.accepts(pose, this.drawn)) return;
    this.guides.set({
      point: { x: pose.x + Math.cos(rotation) * lengthCm, y: pose.y + Math.sin(rotation) * lengthCm },
      rotation,
      lengthCm,
      match: null,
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
  protected override endFor(origin: Point, pointer: Point) {
    const { poses } = sectionPoses(this.editor, "dg-track");
    const from = poses.find((pose) =>
      ["start", "end"].some((end) => {
        const p = endPoint(pose, end as "start" | "end");
        return Math.abs(p.x - origin.x) <= 1e-6 && Math.abs(p.y - origin.y) <= 1e-6;
      }),
    );
    const base = from?.rotation ?? 0;
    const raw = Math.atan2(pointer.y - origin.y, pointer.x - origin.x);
    const rotation = base + Math.round((raw - base) / (Math.PI / 2)) * (Math.PI / 2);
    const projection = (pointer.x - origin.x) * Math.cos(rotation) + (pointer.y - origin.y) * Math.sin(rotation);
    return { rotation, lengthCm: Math.max(TRACK_METRICS.minLengthCm, projection) };
  }

  protected override accepts(pose: { x: number; y: number; rotation: number; lengthCm: number }, id: TLShapeId | null) {
    const { poses, shapes } = sectionPoses(this.editor, "dg-track");
    const others = poses.filter((_, i) => shapes[i]!.id !== id);
    return layTrack([...others, pose]).refused.length === 0;
  }
}
