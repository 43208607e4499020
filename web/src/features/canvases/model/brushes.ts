// Brush sizes: the island's pixel values, the ink shape scale they become, the eraser radius and
// how wide the freehand renderer really draws a stroke.

export type BrushSubTool = "pencil" | "marker" | "highlight" | "eraser";
export type InkSize = "s" | "m" | "l" | "xl";

const clamp01 = (value: number) => Math.min(1, Math.max(0, value));

export const THICKNESS_STEPS = 16;

/** The stroke width the island shows for a stored thickness fraction. */
export const thicknessPx = (thickness: number) => Math.max(1, Math.round(thickness * THICKNESS_STEPS));

export const thicknessFromPx = (px: number) => px / THICKNESS_STEPS;

export const brushThicknessToScale = (thickness: number) => 0.1 + clamp01(thickness) * 2.9;

/** The eraser's radius in screen pixels (4 to 28). */
export const eraserRadiusPx = (thickness: number) => 4 + clamp01(thickness) * 24;

const HIGHLIGHT_FACTOR: Record<InkSize, number> = { s: 1.125, m: 1.5, l: 2.25, xl: 2.75 };
const DRAW_WIDTH: Record<InkSize, number> = { s: 2, m: 3.5, l: 5, xl: 10 };
const DRAW_RING_FACTOR: Record<InkSize, number> = { s: 1, m: 1.75, l: 2.5, xl: 5 };

export interface InkOutline {
  size: number;
  streamline: number;
  simulatePressure: boolean;
}

export interface InkStyle {
  type: "draw" | "highlight";
  size?: InkSize;
  dash?: string;
  scale?: number;
  isPen: boolean;
}

/** The outline options the kit's renderer uses for an ink shape. */
export function inkOutline({ type, size, dash, scale, isPen }: InkStyle): InkOutline {
  const s = scale ?? 1;
  if (type === "highlight") {
    return { size: 1 + 16 * HIGHLIGHT_FACTOR[size ?? "m"] * 1.12 * s, streamline: 0.5, simulatePressure: false };
  }
  const o = (DRAW_WIDTH[size ?? "m"] + 1) * s;
  if (isPen && dash === "draw") return { size: 1 + 1.2 * o, streamline: 0.62, simulatePressure: false };
  const rise = Math.min(1, Math.max(0, (o - 9) / 7));
  return { size: o, streamline: 0.64 + rise * 0.1, simulatePressure: dash === "draw" };
}

const penPressure = (x: number) => 0.65 * x + 0.35 * Math.sin((x * Math.PI) / 2);

export interface RingInput {
  tool: "draw" | "highlight" | "vector-eraser";
  subTool: BrushSubTool;
  size?: InkSize;
  zoom: number;
  stylus: boolean;
  fontSize: number;
  strokeWidth: number;
  thickness: Record<BrushSubTool, number>;
  feather: Record<Exclude<BrushSubTool, "eraser">, number>;
}

/** The brush ring's diameter and, when feathered, the feather ring's, in screen pixels. */
export function ringDiameters(input: RingInput): { diameter: number; feather: number | null } {
  const { tool, zoom } = input;
  if (tool === "vector-eraser") return { diameter: 2 * eraserRadiusPx(input.thickness.eraser), feather: null };
  let diameter: number;
  let feather: number;
  if (tool === "highlight") {
    diameter = input.fontSize * HIGHLIGHT_FACTOR[input.size ?? "m"] * 1.12 * brushThicknessToScale(input.thickness.highlight) * zoom;
    feather = input.feather.highlight;
  } else {
    const pen = input.subTool === "marker" ? "marker" : "pencil";
    const d = (input.strokeWidth * DRAW_RING_FACTOR[input.size ?? "m"] + 1) * brushThicknessToScale(input.thickness[pen]);
    diameter = pen === "pencil" && input.stylus ? 2 * (1 + 1.2 * d) * penPressure(0.81) * zoom : d * zoom;
    feather = input.feather[pen];
  }
  return { diameter, feather: feather > 0 ? diameter + 2 * 2.2 * feather * zoom : null };
}
