// A classic floating panel's scroll fade and stacking level, merged with the caller's ref and style.
import type { CSSProperties, Ref } from "react";
import { useComposedRefs } from "radix-ui/internal";

import { useScrollFade } from "@/lib/appearance/useScrollFade";
import type { StackingLayer } from "../primitives/overlay/layers";

export interface FadingPanelOptions {
  ref: Ref<HTMLDivElement> | undefined;
  style: CSSProperties | undefined;
  layer: StackingLayer;
  fade?: boolean;
}

export function useFadingPanel({ ref, style, layer, fade = true }: FadingPanelOptions) {
  const scrollFade = useScrollFade<HTMLDivElement>();
  const composedRef = useComposedRefs(ref, scrollFade.ref);
  return {
    ref: composedRef,
    style: {
      ...(fade ? scrollFade.style : null),
      ...(layer.raised ? { zIndex: layer.zIndex } : null),
      ...style,
    },
  };
}
