// The chrome drawn inside every canvas editor: the stroke and outline rules, and the extras a
// host adds.
import type { ReactNode } from "react";

import { GeoStrokeStyles, TextOutlineStyles } from "./StrokeStyles";

export function CanvasChromeOverlay({ extras }: { extras?: ReactNode }) {
  return (
    <>
      <GeoStrokeStyles />
      <TextOutlineStyles />
      {extras}
    </>
  );
}
