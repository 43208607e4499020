// Dolly track: each section draws its own pieces of the page's track layout, straights as
// gauge-wide strips and quarter turns as curved strips.
import { Group2d, Polygon2d, SVGContainer, T } from "tldraw";

import { TRACK_CHECKS, TRACK_DEFAULTS } from "../../model/records";
import { layTrack, pointOnPiece, type TrackPiece } from "../../model/trackLayout";
import { TRACK_METRICS } from "../../model/trackMetrics";
import type { Point } from "../../model/vec";
import { DIAGRAM_PALETTE } from "./diagramPalette";
import { type DiagramRecordProps } from "./diagramRecords";
import type { TrackShape } from "./diagramShapeTypes";
import { trackLayout } from "./pageLayouts";
import { polygonPath, toVecs } from "./paths";
import { SectionShapeUtil } from "./SectionShapeUtil";
import { initialOnly } from "./diagramMigrations";

// The outline of a piece: its centre line offset half the gauge to both sides, sampled at 33
// points along a corner and at the two ends of a straight.
export function pieceOutline(piece: TrackPiece): Point[] {
  const samples = piece.kind === "corner" ? 33 : 2;
  const half = TRACK_METRICS.gaugeCm / 2;
  const left: Point[] = [];
  const right: Point[] = [];
  for (let i = 0; i < samples; i++) {
    const at = pointOnPiece(piece, i / (samples - 1));
    const nx = -Math.sin(at.heading) * half;
    const ny = Math.cos(at.heading) * half;
    left.push({ x: at.x + nx, y: at.y + ny });
    right.push({ x: at.x - nx, y: at.y - ny });
  }
  return [...left, ...right.reverse()];
}

export class TrackShapeUtil extends SectionShapeUtil<TrackShape> {
  static type = "dg-track" as const;
  static migrations = initialOnly("dg-track");
  static props: DiagramRecordProps = {
    lengthCm: T.number.check(TRACK_CHECKS.lengthCm),
    thicknessCm: T.number.check(TRACK_CHECKS.thicknessCm),
  };
  override minLengthCm = TRACK_METRICS.minLengthCm;

  override getDefaultProps(): TrackShape["props"] {
    return { ...TRACK_DEFAULTS };
  }

  override canBind() {
    return true;
  }

  // A change that the track layout would refuse is not applied.
  override acceptUpdates(updates: TrackShape[]): boolean {
    const page = trackLayout(this.editor);
    const poses = page.poses.map((pose, i) => {
      const update = updates.find((u) => u.id === page.shapes[i]!.id);
      return update ? { ...pose, x: update.x, y: update.y, rotation: update.rotation, lengthCm: update.props.lengthCm } : pose;
    });
    for (const update of updates) {
      if (!page.indexOf.has(update.id))
        poses.push({
          x: update.x,
          y: update.y,
          rotation: update.rotation,
          lengthCm: update.props.lengthCm,
          thicknessCm: update.props.thicknessCm,
        });
    }
    return layTrack(poses).refused.length === 0;
  }

  override onTranslate(initial: TrackShape, current: TrackShape) {
    return this.acceptUpdates([current]) ? undefined : { id: current.id, type: current.type, x: initial.x, y: initial.y };
  }

  override onRotate(initial: TrackShape, current: TrackShape) {
    return this.acceptUpdates([current])
      ? undefined
      : { id: current.id, type: current.type, x: initial.x, y: initial.y, rotation: initial.rotation };
  }

  private localPieces(shape: TrackShape): Point[][] {
    const page = trackLayout(this.editor);
    const index = page.indexOf.get(shape.id);
    if (index === undefined) return [];
    const toLocal = this.editor.getShapePageTransform(shape.id).clone().invert();
    return page.layout.paths
      .flatMap((path) => path.pieces)
      .filter((piece) => piece.section === index)
      .map((piece) => pieceOutline(piece).map((p) => toLocal.applyToPoint(p)));
  }

  override getGeometry(shape: TrackShape) {
    const pieces = this.localPieces(shape);
    if (!pieces.length) return new Polygon2d({ points: toVecs(pieceOutline(straightOf(shape))), isFilled: true });
    return new Group2d({ children: pieces.map((points) => new Polygon2d({ points: toVecs(points), isFilled: true })) });
  }

  override component(shape: TrackShape) {
    return (
      <SVGContainer>
        {this.localPieces(shape).map((points, i) => (
          <polygon
            key={i}
            data-dg-track-piece={points.length > 4 ? "track-corner" : "track-straight"}
            points={points.map((p) => `${p.x},${p.y}`).join(" ")}
            fill={DIAGRAM_PALETTE.inset}
            stroke={DIAGRAM_PALETTE.ink}
            strokeWidth={2}
          />
        ))}
      </SVGContainer>
    );
  }

  override getIndicatorPath(shape: TrackShape) {
    const path = new Path2D();
    for (const points of this.localPieces(shape)) path.addPath(polygonPath(points));
    return path;
  }
}

const straightOf = (shape: TrackShape): TrackPiece => ({
  section: 0,
  kind: "straight",
  slot: "straight",
  reversed: false,
  start: { x: 0, y: 0 },
  end: { x: shape.props.lengthCm, y: 0 },
  heading: 0,
  turn: 0,
  length: shape.props.lengthCm,
});
