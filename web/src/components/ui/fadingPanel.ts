// A classic floating panel's scroll fade and stacking level, merged with the caller's ref and style.
import type { CSSProperties, Ref } from "react";
import { useComposedRefs } from "radix-ui/internal";

import { useScrollFade } from "@/lib/appearance/useScrollFade";
import type { StackingLayer } from "../primitives/overlay/layers";

export interface FadingPanelOptions {
  ref: Ref<HTMLDivElement> | undefined;
  style: CSSProperties | undefined;
  fade?: boolean;
}

/** The panel's ref, and its style at a layer (the raised level only when its class's level no longer holds). */
export function useFadingPanel({ ref, style, fade = true }: FadingPanelOptions) {
  const scrollFade = useScrollFade<HTMLDivElement>();
  const composedRef = useComposedRefs(ref, scrollFade.ref);
  return {
    ref: composedRef,
    styleAt: (layer: StackingLayer): CSSProperties => ({
      ...(fade ? scrollFade.style : null),
      ...(layer.raised ? { zIndex: layer.zIndex } : null),
      ...style,
    }),
  };
}
