// Walls: mitred outlines joined to the walls around them, with door spans left out.
import { Group2d, Polygon2d, Rectangle2d, SVGContainer, T } from "tldraw";

import { WALL_CHECKS, WALL_DEFAULTS } from "../../model/records";
import { FREE_END_RADIUS, outlineNeighbours, sectionOutline } from "../../model/sectionOutline";
import { subtractIntervals } from "../../model/intervals";
import type { Point } from "../../model/vec";
import { DIAGRAM_PALETTE } from "./diagramPalette";
import type { DiagramRecordProps } from "./diagramRecords";
import { polygonPath, toVecs } from "./paths";
import type { WallShape } from "./diagramShapeTypes";
import { SectionShapeUtil } from "./SectionShapeUtil";
import { sectionPoses, svgSafeId } from "./sectionPoses";
import { initialOnly } from "./diagramMigrations";
import { wallOpenings } from "./wallOpenings";

// Keeps the part of a polygon between two vertical lines.
function clipStrip(points: readonly Point[], x0: number, x1: number): Point[] {
  const clip = (input: readonly Point[], inside: (p: Point) => boolean, edge: number) => {
    const out: Point[] = [];
    input.forEach((p, i) => {
      const q = input[(i + 1) % input.length]!;
      if (inside(p)) out.push(p);
      if (inside(p) !== inside(q)) {
        const t = (edge - p.x) / (q.x - p.x);
        out.push({ x: edge, y: p.y + (q.y - p.y) * t });
      }
    });
    return out;
  };
  return clip(
    clip(points, (p) => p.x >= x0, x0),
    (p) => p.x <= x1,
    x1,
  );
}

export class WallShapeUtil extends SectionShapeUtil<WallShape> {
  static type = "dg-wall" as const;
  static migrations = initialOnly("dg-wall");
  static props: DiagramRecordProps = {
    lengthCm: T.number.check(WALL_CHECKS.lengthCm),
    thicknessCm: T.number.check(WALL_CHECKS.thicknessCm),
  };

  override getDefaultProps(): WallShape["props"] {
    return { ...WALL_DEFAULTS };
  }

  private outline(shape: WallShape) {
    const { poses, indexOf } = sectionPoses(this.editor, "dg-wall");
    const index = indexOf.get(shape.id);
    const neighbours = index === undefined ? { start: [], end: [] } : outlineNeighbours(poses, index);
    return sectionOutline(shape.props, neighbours.start, neighbours.end, shape.props.thicknessCm * FREE_END_RADIUS);
  }

  // The wall's length minus its doors; an interval at either end reaches the outline's edge.
  private solidSpans(shape: WallShape, outline: Point[]) {
    const doors = wallOpenings(this.editor, shape.id).doors.map((d) => ({ start: d.startCm, end: d.startCm + d.lengthCm }));
    const L = shape.props.lengthCm;
    const minX = Math.min(...outline.map((p) => p.x));
    const maxX = Math.max(...outline.map((p) => p.x));
    return subtractIntervals([{ start: 0, end: L }], doors).map((s) => ({
      start: s.start <= 0 ? minX : s.start,
      end: s.end >= L ? maxX : s.end,
    }));
  }

  override getGeometry(shape: WallShape) {
    const outline = this.outline(shape);
    const pieces = this.solidSpans(shape, outline.outerPoints)
      .map((span) => clipStrip(outline.outerPoints, span.start, span.end))
      .filter((points) => points.length >= 3)
      .map((points) => new Polygon2d({ points: toVecs(points), isFilled: true }));
    if (!pieces.length) return new Rectangle2d({ width: 0, height: 0, isFilled: false });
    return new Group2d({ children: pieces });
  }

  override component(shape: WallShape) {
    const outline = this.outline(shape);
    const spans = this.solidSpans(shape, outline.outerPoints);
    const ys = outline.outerPoints.map((p) => p.y);
    const top = Math.min(...ys);
    const clipId = `dg-wall-solid-${svgSafeId(shape.id)}`;
    return (
      <SVGContainer>
        <defs>
          <clipPath id={clipId}>
            {spans.map((span) => (
              <rect key={span.start} x={span.start} y={top} width={span.end - span.start} height={Math.max(...ys) - top} />
            ))}
          </clipPath>
        </defs>
        <g clipPath={`url(#${clipId})`}>
          <path d={outline.outer} fill={DIAGRAM_PALETTE.inset} data-dg-wall-outline="" />
          <path d={outline.inner} fill={DIAGRAM_PALETTE.body} data-dg-wall-body="" />
        </g>
      </SVGContainer>
    );
  }

  override getIndicatorPath(shape: WallShape) {
    const outline = this.outline(shape);
    const path = new Path2D();
    for (const span of this.solidSpans(shape, outline.outerPoints))
      path.addPath(polygonPath(clipStrip(outline.outerPoints, span.start, span.end)));
    return path;
  }
}
