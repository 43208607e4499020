// A scenery kind's artwork drawn into a w × h box: its own markup inline, the view box on the
// art's extent and stretched to fill.
import type { CSSProperties } from "react";

import { sceneryEntry } from "../../model/scenery";
import { SCENERY_KIND_NAMES, type SceneryKind } from "../../model/sceneryKinds";

// The artwork's markup inside its outer svg element; the artworks are our own build-time files.
const innerMarkup = (svg: string) => svg.replace(/^[\s\S]*?<svg\b[^>]*>/, "").replace(/<\/svg>\s*$/, "");

const INNER = new Map(SCENERY_KIND_NAMES.map((kind) => [kind, innerMarkup(sceneryEntry(kind).svg)]));

const ART_STYLE: CSSProperties = { display: "block", pointerEvents: "none", userSelect: "none", overflow: "visible" };

export function SceneryArt({ kind, w, h }: { kind: SceneryKind; w: number; h: number }) {
  const { extent, label } = sceneryEntry(kind);
  return (
    <svg
      data-dg-scenery-art={kind}
      role="img"
      aria-label={label}
      width={w}
      height={h}
      viewBox={`${extent.left} ${extent.top} ${extent.right - extent.left} ${extent.bottom - extent.top}`}
      preserveAspectRatio="none"
      style={ART_STYLE}
      dangerouslySetInnerHTML={{ __html: INNER.get(kind)! }}
    />
  );
}
