// A page's animated icon driven by its row: it plays exactly while `hovered` is true (or
// through the forwarded handle), never on its own hover.
import { useEffect, useImperativeHandle, useRef, type Ref } from "react";

import { ownEntry } from "@/lib/icons/iconNames";
import { Icon } from "../Icon";
import type { AnimatedIconHandle } from "./animatedIcon";
import { PAGE_ICONS } from "./pageIcons";

export type AnimatedNavIconProps = {
  id: string;
  hovered?: boolean;
  size?: number;
  className?: string;
  ref?: Ref<AnimatedIconHandle>;
};

const NAV_STROKE_WIDTH = 1.5;

export function AnimatedNavIcon({ id, hovered, size = 20, className, ref }: AnimatedNavIconProps) {
  const inner = useRef<AnimatedIconHandle>(null);
  useImperativeHandle(
    ref,
    () => ({ startAnimation: () => inner.current?.startAnimation(), stopAnimation: () => inner.current?.stopAnimation() }),
    [],
  );
  useEffect(() => {
    if (hovered === true) inner.current?.startAnimation();
    else if (hovered === false) inner.current?.stopAnimation();
  }, [hovered]);

  const entry = ownEntry(PAGE_ICONS, id);
  if (!entry) return <Icon name={id} size="lg" className={className} />;
  if (entry.kind === "star") {
    const Star = entry.icon;
    return <Star size={size} strokeWidth={NAV_STROKE_WIDTH} isAnimating={hovered ?? false} className={className} />;
  }
  const Animated = entry.icon;
  return <Animated ref={inner} size={size} className={className} />;
}
