// While a section is drawn: dashed guides to the ends it lines up with, and ticks across the
// new section and the one whose length it takes.
import { OverlayUtil, type TLOverlay } from "tldraw";

import type { DrawingSection } from "../../model/sectionDrawing";
import type { Point } from "../../model/vec";
import { HANDLE_COLOURS } from "../shapes/diagramPalette";
import { SectionTool, type SectionGuides } from "../tools/SectionTool";

const COLOUR = HANDLE_COLOURS.wall.disc;

export class WallAlignmentOverlay extends OverlayUtil<TLOverlay> {
  static override type = "dg-wall-alignment";
  override options = { zIndex: 160 };

  private state(): SectionGuides | null {
    const tool = this.editor.getCurrentTool();
    return tool instanceof SectionTool ? tool.guides.get() : null;
  }

  override isActive() {
    return !this.editor.getIsReadonly() && this.state() !== null;
  }

  override getOverlays(): TLOverlay[] {
    return [{ id: "dg-wall-alignment", type: "dg-wall-alignment", props: {} }];
  }

  override render(ctx: CanvasRenderingContext2D) {
    const state = this.state();
    if (!state) return;
    const zoom = this.editor.getZoomLevel();
    ctx.save();
    ctx.strokeStyle = COLOUR;
    ctx.lineWidth = 1 / zoom;
    ctx.setLineDash([4 / zoom, 4 / zoom]);
    for (const guide of state.guides) line(ctx, guide.source, state.point);
    ctx.setLineDash([]);
    if (state.guides.length) {
      for (const p of [state.point, ...state.guides.map((g) => g.source)]) cross(ctx, p, 3 / zoom);
    }
    if (state.match && state.origin) {
      ticks(ctx, state.match, zoom);
      ticks(ctx, { start: state.origin, end: state.point, lengthCm: state.lengthCm }, zoom);
    }
    ctx.restore();
  }
}

function line(ctx: CanvasRenderingContext2D, a: Point, b: Point) {
  ctx.beginPath();
  ctx.moveTo(a.x, a.y);
  ctx.lineTo(b.x, b.y);
  ctx.stroke();
}

function cross(ctx: CanvasRenderingContext2D, p: Point, arm: number) {
  line(ctx, { x: p.x - arm, y: p.y - arm }, { x: p.x + arm, y: p.y + arm });
  line(ctx, { x: p.x - arm, y: p.y + arm }, { x: p.x + arm, y: p.y - arm });
}

// Two parallel ticks across the middle of a section: the sign of equal lengths.
function ticks(ctx: CanvasRenderingContext2D, section: DrawingSection, zoom: number) {
  const length = Math.hypot(section.end.x - section.start.x, section.end.y - section.start.y);
  if (!length) return;
  const along = { x: (section.end.x - section.start.x) / length, y: (section.end.y - section.start.y) / length };
  const across = { x: -along.y, y: along.x };
  const mid = { x: (section.start.x + section.end.x) / 2, y: (section.start.y + section.end.y) / 2 };
  const half = 7 / zoom;
  for (const side of [-1, 1]) {
    const at = { x: mid.x + along.x * side * (2 / zoom), y: mid.y + along.y * side * (2 / zoom) };
    line(ctx, { x: at.x - across.x * half, y: at.y - across.y * half }, { x: at.x + across.x * half, y: at.y + across.y * half });
  }
}
