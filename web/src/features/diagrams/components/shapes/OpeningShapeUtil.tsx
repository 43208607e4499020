// Windows and doors: a glass strip over the wall, or a door leaf with its swing arc where the
// wall is left out. Their place on the walls is kept by the opening-on-wall binding.
import { Group2d, Polygon2d, Polyline2d, SVGContainer, T, ZERO_INDEX_KEY, type TLHandle } from "tldraw";

import { dragOpeningEnd, slideOpening } from "../../model/openingEdits";
import { doorPiece, MIN_OPENING_CM, openingPolyline, stripPolygon, windowStripPath } from "../../model/openings";
import { OPENING_CHECKS, OPENING_DEFAULTS } from "../../model/records";
import { runPosition } from "../../model/sections";
import { openingRunOnPage, placeOpeningOnRun, reconcileOpeningShape } from "../bindings/openingOnWall";
import { DIAGRAM_PALETTE } from "./diagramPalette";
import { DiagramShapeUtilBase, type DiagramHandleDragInfo, type DiagramRecordProps, getDiagramShape } from "./diagramRecords";
import type { OpeningShape } from "./diagramShapeTypes";
import { polygonPath, toVecs } from "./paths";
import { OPENING_MIGRATIONS } from "./diagramMigrations";

function doorPieces(shape: OpeningShape) {
  const door = shape.props.door;
  if (!door) return [];
  const { points, headings } = openingPolyline(shape.props);
  return shape.props.piecesCm.map((w, i) => {
    const piece = doorPiece(door, w, shape.props.depthCm);
    const origin = points[i]!;
    const cos = Math.cos(headings[i]!);
    const sin = Math.sin(headings[i]!);
    const place = (p: { x: number; y: number }) => ({ x: origin.x + p.x * cos - p.y * sin, y: origin.y + p.x * sin + p.y * cos });
    return { leaf: piece.leaf.map(place), arc: piece.arc.map(place), origin, heading: headings[i]!, width: w };
  });
}

export class OpeningShapeUtil extends DiagramShapeUtilBase {
  static type = "dg-window" as const;
  static migrations = OPENING_MIGRATIONS;
  static props: DiagramRecordProps = {
    door: T.nullable(T.object({ hinge: T.literalEnum("start", "end"), swing: T.literalEnum(1, -1), open: T.boolean })),
    lengthCm: T.number.check(OPENING_CHECKS.lengthCm),
    depthCm: T.number.check(OPENING_CHECKS.depthCm),
    piecesCm: T.arrayOf(T.number.check(OPENING_CHECKS.pieceCm)),
    turnsRad: T.arrayOf(T.number),
  };

  override getDefaultProps(): OpeningShape["props"] {
    return { ...OPENING_DEFAULTS };
  }
  override canResize() {
    return false;
  }
  override hideRotateHandle() {
    return true;
  }

  override getHandles(shape: OpeningShape): TLHandle[] {
    const { points } = openingPolyline(shape.props);
    const end = points[points.length - 1]!;
    return [
      { id: "window-start", label: "Window end", type: "vertex", index: ZERO_INDEX_KEY, x: 0, y: 0 },
      { id: "window-end", label: "Window end", type: "vertex", index: "a2" as TLHandle["index"], x: end.x, y: end.y },
    ];
  }

  // A bound opening stretches along its walls, round corners; a free one along its own line.
  // The dragged handle comes in the frame the opening had when the drag began.
  override onHandleDrag(shape: OpeningShape, info: DiagramHandleDragInfo) {
    const initial = (info.initial ?? shape) as OpeningShape;
    const end = info.handle.id === "window-start" ? "start" : "end";
    const cos = Math.cos(initial.rotation);
    const sin = Math.sin(initial.rotation);
    const onRun = openingRunOnPage(this.editor, shape);
    if (!onRun) {
      const { lengthCm } = initial.props;
      const length = Math.max(MIN_OPENING_CM, end === "end" ? info.handle.x : lengthCm - info.handle.x);
      const shift = end === "end" ? 0 : lengthCm - length;
      const props = { lengthCm: length, piecesCm: [length], turnsRad: [] };
      return { id: shape.id, type: shape.type, x: initial.x + cos * shift, y: initial.y + sin * shift, props };
    }
    const { x, y } = info.handle;
    const inParent = { x: initial.x + x * cos - y * sin, y: initial.y + x * sin + y * cos };
    const point = this.editor.getShapeParentTransform(shape.id).applyToPoint(inParent);
    const to = runPosition(onRun.walls, onRun.run, point);
    const interval = dragOpeningEnd(onRun.run, { startCm: onRun.startCm, lengthCm: shape.props.lengthCm }, end, to);
    placeOpeningOnRun(this.editor, shape.id, interval.startCm, interval.lengthCm);
    return getDiagramShape(this.editor, shape.id, "dg-window");
  }

  override onHandleDragEnd(shape: OpeningShape) {
    reconcileOpeningShape(this.editor, shape.id, "bindings");
  }

  private grabCm: number | null = null;

  // A bound opening slides along its walls, keeping where on it it was grabbed.
  override onTranslateStart(shape: OpeningShape) {
    const onRun = openingRunOnPage(this.editor, shape);
    this.grabCm = onRun && runPosition(onRun.walls, onRun.run, this.editor.inputs.getOriginPagePoint()) - onRun.startCm;
  }

  override onTranslate(_initial: OpeningShape, current: OpeningShape) {
    const onRun = this.grabCm === null ? null : openingRunOnPage(this.editor, current);
    if (!onRun || this.grabCm === null) return;
    const pointer = runPosition(onRun.walls, onRun.run, this.editor.inputs.currentPagePoint);
    const interval = slideOpening(onRun.run, current.props.lengthCm, pointer, this.grabCm);
    placeOpeningOnRun(this.editor, current.id, interval.startCm, interval.lengthCm);
    return getDiagramShape(this.editor, current.id, "dg-window");
  }

  override onTranslateEnd(_initial: OpeningShape, current: OpeningShape) {
    this.grabCm = null;
    reconcileOpeningShape(this.editor, current.id, "bindings");
  }

  override onTranslateCancel() {
    this.grabCm = null;
  }

  override getGeometry(shape: OpeningShape) {
    const strip = new Polygon2d({ points: toVecs(stripPolygon(shape.props)), isFilled: true });
    const pieces = doorPieces(shape);
    if (!pieces.length) return strip;
    return new Group2d({
      children: [
        strip,
        ...pieces.flatMap((p) => [new Polygon2d({ points: toVecs(p.leaf), isFilled: true }), new Polyline2d({ points: toVecs(p.arc) })]),
      ],
    });
  }

  override component(shape: OpeningShape) {
    const { door, depthCm } = shape.props;
    if (!door) {
      return (
        <SVGContainer style={{ pointerEvents: "none" }}>
          <path d={windowStripPath(shape.props)} fill={DIAGRAM_PALETTE.glass} data-dg-window="" />
        </SVGContainer>
      );
    }
    return (
      <SVGContainer>
        {doorPieces(shape).map((p, i) => (
          <g key={i} data-dg-door={door.open ? "open" : "closed"}>
            <polygon points={p.leaf.map((q) => `${q.x},${q.y}`).join(" ")} fill={DIAGRAM_PALETTE.body} data-dg-door-leaf="" />
            <polyline
              points={p.arc.map((q) => `${q.x},${q.y}`).join(" ")}
              fill="none"
              stroke={DIAGRAM_PALETTE.body}
              strokeWidth={depthCm / 19}
              strokeDasharray={`${(depthCm * 6) / 19} ${(depthCm * 7) / 19}`}
              data-dg-door-arc=""
              data-radius-cm={p.width}
            />
          </g>
        ))}
      </SVGContainer>
    );
  }

  override getIndicatorPath(shape: OpeningShape) {
    const pieces = doorPieces(shape);
    if (!pieces.length) return polygonPath(stripPolygon(shape.props));
    const path = new Path2D();
    for (const p of pieces) {
      path.addPath(polygonPath(p.leaf));
      path.addPath(polygonPath(p.arc, false));
    }
    return path;
  }
}
