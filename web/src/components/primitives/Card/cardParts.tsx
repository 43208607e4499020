// The card's moving parts: the expandable region, what shows only while collapsed, corner
// overlays and the drag handle.
import { forwardRef, type ButtonHTMLAttributes, type CSSProperties, type HTMLAttributes, type MouseEvent, type ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { Icon } from "../../icons/Icon";
import { useCardContext } from "./cardContext";

export interface CardExpandableProps {
  expandMode?: "animated" | "instant";
  onClick?: (event: MouseEvent<HTMLDivElement>) => void;
  className?: string;
  style?: CSSProperties;
  children?: ReactNode;
}

export function CardExpandable({ expandMode = "animated", onClick, className, style, children }: CardExpandableProps) {
  const { isExpanded } = useCardContext();
  const click = (event: MouseEvent<HTMLDivElement>) => {
    event.stopPropagation();
    onClick?.(event);
  };
  if (expandMode === "instant") {
    if (!isExpanded) return null;
    return (
      <div data-card-interactive="true" onClick={click} className={className} style={style}>
        {children}
      </div>
    );
  }
  return (
    <div
      data-card-interactive="true"
      data-expanded={String(isExpanded)}
      onClick={click}
      aria-hidden={isExpanded ? undefined : true}
      className={cn("grid", className)}
      style={{
        gridTemplateRows: isExpanded ? "1fr" : "0fr",
        transition: "grid-template-rows 280ms cubic-bezier(0.32, 0.72, 0, 1)",
        ...style,
      }}
    >
      <div className="min-h-0 overflow-hidden" inert={!isExpanded}>
        {children}
      </div>
    </div>
  );
}

export function CardCollapsedOnly({ children }: { children?: ReactNode }) {
  const { isExpanded } = useCardContext();
  return isExpanded ? null : <>{children}</>;
}

export type CardOverlayPosition = "top-right" | "top-left" | "bottom-left" | "bottom-right" | "stretch";

const OVERLAY_PLACES: Record<CardOverlayPosition, CSSProperties> = {
  "top-right": { top: 8, right: 8 },
  "top-left": { top: 8, left: 8 },
  "bottom-left": { bottom: 8, left: 8 },
  "bottom-right": { bottom: 8, right: 8 },
  stretch: { inset: 0 },
};

export interface CardOverlayProps extends HTMLAttributes<HTMLDivElement> {
  position?: CardOverlayPosition;
}

export function CardOverlay({ position = "top-right", className, style, ...rest }: CardOverlayProps) {
  return (
    <div
      data-card-interactive="true"
      className={cn("absolute z-10", className)}
      style={{ ...OVERLAY_PLACES[position], ...style }}
      {...rest}
    />
  );
}

export const CardDragHandle = forwardRef<HTMLButtonElement, ButtonHTMLAttributes<HTMLButtonElement>>(function CardDragHandle(
  { className, style, children, ...rest },
  ref,
) {
  return (
    <button
      ref={ref}
      type="button"
      aria-label="Drag to reorder"
      data-card-interactive="true"
      className={cn(
        "absolute z-10 inline-flex cursor-grab items-center justify-center rounded-full border-0 p-0 text-white/80 opacity-0 transition-opacity hover:text-white active:cursor-grabbing group-hover/card:opacity-100 pointer-coarse:opacity-100 focus-visible:opacity-100",
        className,
      )}
      style={{ top: 8, left: 8, width: 28, height: 28, background: "rgb(0 0 0 / 0.7)", ...style }}
      {...rest}
    >
      {children ?? <Icon name="grip-vertical" size="lg" />}
    </button>
  );
});
