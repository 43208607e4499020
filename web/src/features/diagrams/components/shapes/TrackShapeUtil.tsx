// Dolly track: each section draws its own pieces of the page's track layout from the track
// artworks, straights as a repeating pattern of the straight piece and quarter turns as the
// corner piece.
import { Group2d, Polygon2d, SVGContainer, T, type Mat } from "tldraw";

import { TRACK_CHECKS, TRACK_DEFAULTS } from "../../model/records";
import { layTrack, pointOnPiece, type TrackPiece } from "../../model/trackLayout";
import { cornerArtTransform, TRACK_ART } from "../../model/trackArt";
import { TRACK_METRICS } from "../../model/trackMetrics";
import type { Point } from "../../model/vec";
import { type DiagramRecordProps } from "./diagramRecords";
import type { TrackShape } from "./diagramShapeTypes";
import { trackLayout } from "./pageLayouts";
import { polygonPath, toVecs } from "./paths";
import { svgSafeId } from "./sectionPoses";
import { SectionShapeUtil } from "./SectionShapeUtil";

const { straight: STRAIGHT_ART, corner: CORNER_ART } = TRACK_ART;
const svgMatrix = (m: { a: number; b: number; c: number; d: number; e: number; f: number }) =>
  `matrix(${m.a} ${m.b} ${m.c} ${m.d} ${m.e} ${m.f})`;

function TrackPieceArt({ piece, patternId }: { piece: TrackPiece; patternId: string }) {
  if (piece.kind === "corner")
    return (
      <image
        data-dg-track-piece="track-corner"
        href={CORNER_ART.src}
        width={CORNER_ART.widthCm}
        height={CORNER_ART.heightCm}
        transform={svgMatrix(cornerArtTransform(piece))}
      />
    );
  const gauge = TRACK_METRICS.gaugeCm;
  // The straight artwork runs down its 880-unit height; turned −90° it runs along the piece.
  return (
    <g transform={`translate(${piece.start.x} ${piece.start.y}) rotate(${(piece.heading * 180) / Math.PI})`}>
      <pattern id={patternId} patternUnits="userSpaceOnUse" x={0} y={-gauge / 2} width={TRACK_METRICS.straightCm} height={gauge}>
        <image
          href={STRAIGHT_ART.src}
          width={STRAIGHT_ART.widthCm}
          height={STRAIGHT_ART.heightCm}
          transform={`matrix(0 -1 1 0 0 ${gauge})`}
        />
      </pattern>
      <rect data-dg-track-piece="track-straight" x={0} y={-gauge / 2} width={piece.length} height={gauge} fill={`url(#${patternId})`} />
    </g>
  );
}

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

  // This section's pieces in page coordinates, and the transform from the page to the section.
  private ownPieces(shape: TrackShape): { pieces: TrackPiece[]; toLocal: Mat } {
    const page = trackLayout(this.editor);
    const index = page.indexOf.get(shape.id);
    const toLocal = this.editor.getShapePageTransform(shape.id).clone().invert();
    if (index === undefined) return { pieces: [], toLocal };
    return { pieces: page.layout.paths.flatMap((path) => path.pieces).filter((piece) => piece.section === index), toLocal };
  }

  private localPieces(shape: TrackShape): Point[][] {
    const { pieces, toLocal } = this.ownPieces(shape);
    return pieces.map((piece) => pieceOutline(piece).map((p) => toLocal.applyToPoint(p)));
  }

  override getGeometry(shape: TrackShape) {
    const pieces = this.localPieces(shape);
    if (!pieces.length) return new Polygon2d({ points: toVecs(pieceOutline(straightOf(shape))), isFilled: true });
    return new Group2d({ children: pieces.map((points) => new Polygon2d({ points: toVecs(points), isFilled: true })) });
  }

  override component(shape: TrackShape) {
    const { pieces, toLocal } = this.ownPieces(shape);
    const id = svgSafeId(shape.id);
    return (
      <SVGContainer>
        <g transform={svgMatrix(toLocal)}>
          {pieces.map((piece, n) => (
            <TrackPieceArt key={n} piece={piece} patternId={`track-${id}-${n}`} />
          ))}
        </g>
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
