// The plan's handles as coloured discs, one colour per kind of handle, with the handle's name
// beside the hovered one. Sections show their ends through the wall-ends overlay instead;
// shapes with handles that have no name keep the kit's handles.
import { ShapeHandleOverlayUtil, type TLShape, type TLShapeHandleOverlay } from "tldraw";

import { HANDLE_COLOURS, type HandleKind } from "../shapes/diagramPalette";

const SECTIONS: ReadonlySet<string> = new Set(["dg-wall", "dg-road", "dg-track"]);
const KINDS: Readonly<Record<string, HandleKind>> = { "dg-window": "window", "dg-camera": "camera" };
// A light's handles take the colour of the mount each one moves.
const LIGHT_KINDS: Readonly<Record<string, HandleKind>> = {
  cone: "emitter-tab",
  pan: "yoke",
  "arm-swing": "knuckle",
  "arm-extension": "column-tip",
};

function handleKind(shape: TLShape, handleId: string): HandleKind | undefined {
  if ((shape.type as string) !== "dg-light") return KINDS[shape.type];
  if (handleId !== "support") return LIGHT_KINDS[handleId];
  return (shape.props as { support?: { kind?: string } }).support?.kind === "cstand" ? "base" : "column-tip";
}

export class HandleDiscOverlay extends ShapeHandleOverlayUtil {
  override render(ctx: CanvasRenderingContext2D, overlays: TLShapeHandleOverlay[]) {
    const editor = this.editor;
    const shape = overlays[0] && editor.getShape(overlays[0].props.shapeId);
    if (!shape || SECTIONS.has(shape.type)) return;
    const kinds = overlays.map((o) => handleKind(shape, o.props.handle.id));
    if (kinds.some((kind) => !kind) || !overlays.every((o) => o.props.handle.label)) return super.render(ctx, overlays);
    drawDiscs(editor, ctx, shape, overlays, kinds as HandleKind[], this.options.lineWidth);
  }
}

function drawDiscs(
  editor: ShapeHandleOverlayUtil["editor"],
  ctx: CanvasRenderingContext2D,
  shape: TLShape,
  overlays: TLShapeHandleOverlay[],
  kinds: readonly HandleKind[],
  lineWidth: number,
) {
  const zoom = editor.getZoomLevel();
  const transform = editor.getShapePageTransform(shape.id);
  const hovered = editor.overlays.getHoveredOverlayId();
  const coarse = editor.getInstanceState().isCoarsePointer;
  ctx.save();
  for (let i = overlays.length - 1; i >= 0; i--) {
    const { disc, ring } = HANDLE_COLOURS[kinds[i]!];
    const { handle } = overlays[i]!.props;
    const at = transform.applyToPoint(handle);
    if (overlays[i]!.id === hovered) {
      ctx.globalAlpha = 0.28;
      ctx.fillStyle = disc;
      ctx.beginPath();
      ctx.arc(at.x, at.y, (coarse ? editor.options.coarseHandleRadius : editor.options.handleRadius) / zoom, 0, Math.PI * 2);
      ctx.fill();
      ctx.globalAlpha = 1;
    }
    ctx.fillStyle = disc;
    ctx.strokeStyle = ring;
    ctx.lineWidth = lineWidth / zoom;
    ctx.beginPath();
    ctx.arc(at.x, at.y, 4 / Math.max(zoom, 0.25), 0, Math.PI * 2);
    ctx.fill();
    ctx.stroke();
    if (overlays[i]!.id === hovered && handle.label) {
      ctx.font = `600 ${11 / zoom}px sans-serif`;
      ctx.textAlign = "left";
      ctx.textBaseline = "bottom";
      ctx.lineWidth = 4 / zoom;
      ctx.strokeStyle = ring;
      ctx.fillStyle = disc;
      ctx.strokeText(handle.label, at.x + 12 / zoom, at.y - 10 / zoom);
      ctx.fillText(handle.label, at.x + 12 / zoom, at.y - 10 / zoom);
    }
  }
  ctx.restore();
}
