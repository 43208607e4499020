// Whether the GPU beams paint with the zoom-size foliage: while a zoom is in progress and all of it
// would fit the texture budget. After every paint the renderer is asked to prepare the foliage of
// the beams in view at both sizes, so the next zoom and its end find them ready.
import { useEffect, useLayoutEffect } from "react";
import { type Box as ViewBox, useEditor, useValue } from "tldraw";

import type { PreviewBeam } from "../model/previewBeam";
import { gpuShadows } from "./gpuShadows";
import { shadowViews } from "./shadowViews";
import { shadowZoomInProgress, watchShadowZoom } from "./shadowZoom";

export function useShadowZoomInputs(beams: readonly PreviewBeam[], viewport: ViewBox, scale: number): boolean {
  const editor = useEditor();
  const zooming = useValue("light preview zooming", () => shadowZoomInProgress(editor), [editor]);
  useEffect(() => watchShadowZoom(editor), [editor]);
  const views = shadowViews(beams, viewport);
  // The beams' canvases are painted in their own layout effects, which run before this one.
  useLayoutEffect(() => gpuShadows(editor)?.renderer.prepareZoomInputs(views, scale));
  const renderer = gpuShadows(editor)?.renderer;
  return zooming && renderer !== undefined && renderer.canUseZoomInputs(views);
}
