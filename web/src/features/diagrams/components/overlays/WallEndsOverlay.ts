// Marks at the ends of the section under the pointer (or the selected one): a plus to draw a
// new section out of that end, a grip to drag the end as its handle would.
import { Circle2d, OverlayUtil, type TLCursorType, type TLOverlay, type TLPointerEventInfo, type TLShapeId } from "tldraw";

import { type EndMarkKind, endMarks, shownSection, WALL_END_MARKS } from "../../model/wallEndMarks";
import { endPoint, type SectionEnd } from "../../model/sections";
import { HANDLE_COLOURS } from "../shapes/diagramPalette";
import type { SectionShape, SectionType } from "../shapes/diagramShapeTypes";
import { sectionPoses } from "../shapes/sectionPoses";

const SECTION_TYPES: readonly SectionType[] = ["dg-wall", "dg-road", "dg-track"];

interface WallEndMark extends TLOverlay {
  props: { shapeId: TLShapeId; sectionType: SectionType; end: SectionEnd; kind: EndMarkKind; x: number; y: number };
}

export class WallEndsOverlay extends OverlayUtil<WallEndMark> {
  static override type = "dg-wall-ends";
  override options = { zIndex: 250 };
  private shown: TLShapeId | null = null;

  override isActive() {
    const editor = this.editor;
    return !editor.getIsReadonly() && editor.isInAny("select.idle", "select.pointing_handle", "select.dragging_handle");
  }

  // The candidate sections, the selected one first when a section is selected.
  private section(): { shape: SectionShape; pose: ReturnType<typeof sectionPoses>["poses"][number] } | null {
    const editor = this.editor;
    const pointer = editor.inputs.getCurrentPagePoint();
    const shapes: SectionShape[] = [];
    const poses: ReturnType<typeof sectionPoses>["poses"] = [];
    for (const type of SECTION_TYPES) {
      const paged = sectionPoses(editor, type);
      paged.shapes.forEach((shape, i) => {
        if (editor.isShapeOrAncestorLocked(shape.id) || editor.isShapeHidden(shape.id)) return;
        shapes.push(shape);
        poses.push(paged.poses[i]!);
      });
    }
    const selected = editor.getOnlySelectedShapeId();
    const chosen = shapes.findIndex((s) => s.id === selected);
    if (chosen >= 0) return { shape: shapes[chosen]!, pose: poses[chosen]! };
    const previous = shapes.findIndex((s) => s.id === this.shown);
    const index = shownSection(poses, pointer, editor.getZoomLevel(), previous >= 0 ? previous : null);
    return index === null ? null : { shape: shapes[index]!, pose: poses[index]! };
  }

  // Dollies and cameras have handles of their own; over them the marks step aside.
  private overDollyOrCamera() {
    const editor = this.editor;
    if (!editor.getCurrentPageShapes().some((s) => (s.type as string) === "dg-dolly")) return false;
    const hit = editor.getShapeAtPoint(editor.inputs.getCurrentPagePoint(), { hitInside: true });
    return hit !== undefined && ["dg-dolly", "dg-camera"].includes(hit.type as string);
  }

  override getOverlays(): WallEndMark[] {
    const found = this.overDollyOrCamera() ? null : this.section();
    this.shown = found?.shape.id ?? null;
    if (!found) return [];
    const { shape, pose } = found;
    return endMarks(pose, this.editor.getZoomLevel(), this.editor.inputs.getCurrentPagePoint()).map((mark) => ({
      id: `dg-wall-ends:${shape.id}:${mark.end}:${mark.kind}`,
      type: "dg-wall-ends",
      props: { shapeId: shape.id, sectionType: shape.type, end: mark.end, kind: mark.kind, x: mark.point.x, y: mark.point.y },
    }));
  }

  override getGeometry(overlay: WallEndMark) {
    const radius = WALL_END_MARKS.hitRadiusPx / this.editor.getZoomLevel();
    return new Circle2d({ x: overlay.props.x - radius, y: overlay.props.y - radius, radius, isFilled: true });
  }

  override getCursor(overlay: WallEndMark): TLCursorType {
    return overlay.props.kind === "grip" ? "grab" : "pointer";
  }

  override onPointerDown(overlay: WallEndMark, info: TLPointerEventInfo) {
    const editor = this.editor;
    const shape = editor.getShape(overlay.props.shapeId);
    if (!shape || editor.getIsReadonly() || editor.isShapeOrAncestorLocked(shape.id)) return true;
    if (overlay.props.kind === "plus") {
      const { poses, indexOf } = sectionPoses(editor, overlay.props.sectionType);
      const pose = poses[indexOf.get(shape.id)!]!;
      editor.setCurrentTool(overlay.props.sectionType, { origin: endPoint(pose, overlay.props.end) });
      return true;
    }
    const handle = editor.getShapeHandles(shape)?.find((h) => h.id === (overlay.props.end === "start" ? "wall-start" : "wall-end"));
    if (!handle) return true;
    editor.select(shape.id);
    editor.setCurrentTool("select.pointing_handle", { ...info, target: "handle", shape, handle });
    return true;
  }

  override render(ctx: CanvasRenderingContext2D, overlays: WallEndMark[]) {
    const zoom = this.editor.getZoomLevel();
    const hovered = this.editor.overlays.getHoveredOverlayId();
    const { disc, ring } = HANDLE_COLOURS.wall;
    ctx.save();
    for (const overlay of overlays) {
      const { x, y, kind } = overlay.props;
      if (overlay.id === hovered) {
        ctx.globalAlpha = 0.28;
        ctx.fillStyle = disc;
        circle(ctx, x, y, WALL_END_MARKS.hitRadiusPx / zoom);
        ctx.globalAlpha = 1;
      }
      const radius = (kind === "plus" ? WALL_END_MARKS.plusRadiusPx : WALL_END_MARKS.gripRadiusPx) / zoom;
      ctx.fillStyle = disc;
      circle(ctx, x, y, radius);
      if (kind === "plus") {
        const arm = radius * 0.55;
        ctx.strokeStyle = ring;
        ctx.lineWidth = 1.5 / zoom;
        ctx.beginPath();
        ctx.moveTo(x - arm, y);
        ctx.lineTo(x + arm, y);
        ctx.moveTo(x, y - arm);
        ctx.lineTo(x, y + arm);
        ctx.stroke();
      }
    }
    ctx.restore();
  }
}

function circle(ctx: CanvasRenderingContext2D, x: number, y: number, radius: number) {
  ctx.beginPath();
  ctx.arc(x, y, radius, 0, Math.PI * 2);
  ctx.fill();
}
