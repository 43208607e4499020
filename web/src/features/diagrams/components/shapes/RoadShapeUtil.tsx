// Roads: rounded outlines joined to the roads around them, with centre-line dashes laid along
// their whole run and clipped to each road.
import { Polygon2d, SVGContainer, T } from "tldraw";

import { ROAD_CHECKS, ROAD_DEFAULTS } from "../../model/records";
import { ROAD_METRICS } from "../../model/roadDashes";
import { outlineNeighbours, sectionOutline } from "../../model/sectionOutline";
import { DIAGRAM_PALETTE } from "./diagramPalette";
import { type DiagramRecordProps } from "./diagramRecords";
import { toVecs } from "./paths";
import type { RoadShape } from "./diagramShapeTypes";
import { roadLayout } from "./pageLayouts";
import { SectionShapeUtil } from "./SectionShapeUtil";
import { svgSafeId } from "./sectionPoses";
import { initialOnly } from "./diagramMigrations";

export class RoadShapeUtil extends SectionShapeUtil<RoadShape> {
  static type = "dg-road" as const;
  static migrations = initialOnly("dg-road");
  static props: DiagramRecordProps = {
    lengthCm: T.number.check(ROAD_CHECKS.lengthCm),
    thicknessCm: T.number.check(ROAD_CHECKS.thicknessCm),
  };

  override getDefaultProps(): RoadShape["props"] {
    return { ...ROAD_DEFAULTS };
  }

  private drawn(shape: RoadShape) {
    const layout = roadLayout(this.editor);
    const index = layout.indexOf.get(shape.id);
    const neighbours = index === undefined ? { start: [], end: [] } : outlineNeighbours(layout.poses, index);
    const outline = sectionOutline(shape.props, neighbours.start, neighbours.end, ROAD_METRICS.cornerRadiusCm);
    const dashes = index === undefined ? [] : (layout.dashes[index] ?? []);
    const toLocal = this.editor.getShapePageTransform(shape.id).clone().invert();
    return { outline, dashes: dashes.map((line) => line.map((p) => toLocal.applyToPoint(p))) };
  }

  override getGeometry(shape: RoadShape) {
    return new Polygon2d({ points: toVecs(this.drawn(shape).outline.outerPoints), isFilled: true });
  }

  override component(shape: RoadShape) {
    const { outline, dashes } = this.drawn(shape);
    const clipId = `road-${svgSafeId(shape.id)}`;
    return (
      <SVGContainer>
        <defs>
          <clipPath id={clipId}>
            <path d={outline.outer} />
          </clipPath>
        </defs>
        <path d={outline.outer} fill={DIAGRAM_PALETTE.body} data-dg-road-body="" />
        <g clipPath={`url(#${clipId})`}>
          {dashes.map((line, i) => (
            <polyline
              key={i}
              data-dg-road-dash=""
              points={line.map((p) => `${p.x},${p.y}`).join(" ")}
              fill="none"
              stroke={ROAD_METRICS.dashColour}
              strokeWidth={ROAD_METRICS.dashLineWidthCm}
              strokeLinejoin="miter"
              strokeLinecap="butt"
            />
          ))}
        </g>
      </SVGContainer>
    );
  }

  override getIndicatorPath(shape: RoadShape) {
    return new Path2D(this.drawn(shape).outline.outer);
  }
}
