// The scale bar of centimetre-based canvases: the largest round length at most 200 px wide.
import { useEditor, useValue } from "tldraw";

const STEPS_CM = [1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000];
const TARGET_PX = 200;

export const canvasUnitsToCm = (units: number) => units / 1;

export function scaleBarStep(zoom: number): { cm: number; px: number } {
  const perCm = zoom / 1;
  if (!Number.isFinite(perCm) || perCm <= 0) return { cm: 1, px: 0 };
  let chosen = STEPS_CM[0]!;
  for (const step of STEPS_CM) if (step * perCm <= TARGET_PX) chosen = step;
  return { cm: chosen, px: chosen * perCm };
}

export function scaleBarLabel(cm: number): string {
  if (cm < 100) return `${cm} cm`;
  const metres = cm / 100;
  return `${Number.isInteger(metres) ? metres : metres.toFixed(1)} m`;
}

export function DiagramScaleBar() {
  const editor = useEditor();
  const zoom = useValue("zoom", () => editor.getZoomLevel(), [editor]);
  const { cm, px } = scaleBarStep(zoom);
  return (
    <div
      data-reelmark-diagram-scale-bar=""
      data-scale-bar-cm={cm}
      data-scale-bar-px={Math.round(px * 100) / 100}
      data-scale-bar-zoom={zoom}
      style={{ position: "absolute", left: 12, bottom: 12, zIndex: 300, pointerEvents: "none", color: "var(--text-pri)" }}
    >
      <div
        style={{
          width: px,
          height: 8,
          borderLeft: "1px solid currentColor",
          borderRight: "1px solid currentColor",
          borderBottom: "1px solid currentColor",
        }}
      />
      <div style={{ fontSize: 10, fontWeight: 600, fontVariantNumeric: "tabular-nums" }}>{scaleBarLabel(cm)}</div>
    </div>
  );
}
