// A light's falloff and scenery shadows painted on the GPU into a canvas over the part of its beam
// inside the viewport, after every layout. A failed paint drops the renderer; the beams then fall
// back to the shadow field.
import { useLayoutEffect, useRef } from "react";
import { useEditor } from "tldraw";

import type { ShadowFrame } from "../model/shadowFrame";
import type { Rect } from "../model/shadowRegion";
import type { PreviewBeam } from "../model/previewBeam";
import { dropGpuShadows, gpuShadows } from "./gpuShadows";
import { planKey } from "./previewBeams";

export function ShadowCanvas({ beam, frames, view, scale }: { beam: PreviewBeam; frames: ShadowFrame[]; view: Rect; scale: number }) {
  const editor = useEditor();
  const canvas = useRef<HTMLCanvasElement>(null);
  useLayoutEffect(() => {
    const gpu = gpuShadows(editor);
    if (!gpu || !canvas.current) return;
    const scene = { axisStart: beam.axisStart, axisEnd: beam.axisEnd, colour: beam.colour!, intensity: beam.intensity!, shadows: frames };
    if (!gpu.renderer.paint(canvas.current, scene, view, scale, false)) dropGpuShadows(editor, planKey(editor));
  });
  return (
    <foreignObject x={view.x} y={view.y} width={view.width} height={view.height}>
      <canvas ref={canvas} data-shadow-canvas={beam.id} style={{ display: "block", width: "100%", height: "100%" }} />
    </foreignObject>
  );
}
