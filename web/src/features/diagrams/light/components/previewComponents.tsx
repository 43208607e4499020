// Where the light preview joins the canvas: the plate and the beams in the page layer, the
// placement notes in front of the canvas after whatever the kit already shows there.
import type { TLComponents } from "tldraw";

import { BeamPlacementLayer } from "./BeamPlacementLayer";
import { LightPreview } from "./LightPreview";
import { PreviewPlate } from "./PreviewPlate";

export function previewComponents(base: TLComponents): Pick<TLComponents, "OnTheCanvas" | "InFrontOfTheCanvas"> {
  const InFront = base.InFrontOfTheCanvas;
  return {
    OnTheCanvas: () => (
      <>
        <PreviewPlate />
        <LightPreview />
      </>
    ),
    InFrontOfTheCanvas: () => (
      <>
        {InFront && <InFront />}
        <BeamPlacementLayer />
      </>
    ),
  };
}
