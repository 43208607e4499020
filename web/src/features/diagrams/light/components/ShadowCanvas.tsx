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
import { shadowSceneOf } from "./shadowViews";

interface ShadowCanvasProps {
  beam: PreviewBeam;
  frames: ShadowFrame[];
  view: Rect;
  scale: number;
  // Paint hedges with the zoom-size foliage, made ahead for a zoom in progress.
  zoomInputs: boolean;
}

export function ShadowCanvas({ beam, frames, view, scale, zoomInputs }: ShadowCanvasProps) {
  const editor = useEditor();
  const canvas = useRef<HTMLCanvasElement>(null);
  useLayoutEffect(() => {
    const gpu = gpuShadows(editor);
    if (!gpu || !canvas.current) return;
    if (!gpu.renderer.paint(canvas.current, shadowSceneOf(beam, frames), view, scale, zoomInputs)) dropGpuShadows(editor, planKey(editor));
  });
  return (
    <foreignObject x={view.x} y={view.y} width={view.width} height={view.height}>
      <canvas ref={canvas} data-shadow-canvas={beam.id} style={{ display: "block", width: "100%", height: "100%" }} />
    </foreignObject>
  );
}
