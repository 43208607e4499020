// Tooltips: the bubble that names a control after a short rest on it. A tooltip outside any
// provider brings its own, so a component that uses one works wherever it is placed.
import { createContext, useContext, type ComponentProps, type ReactElement, type ReactNode } from "react";
import * as TooltipPrimitive from "radix-ui/tooltip";

import { cn } from "@/lib/util/cn";
import { elevatedSurface, standardTiming } from "./overlay/floatingLook";
import { OVERLAY_LAYERS } from "./overlay/layers";
import { OverlayPortal } from "./overlay/OverlayPortal";

const ProvidedContext = createContext(false);

export function TooltipProvider({ children, ...props }: ComponentProps<typeof TooltipPrimitive.Provider>) {
  return (
    <TooltipPrimitive.Provider {...props}>
      <ProvidedContext.Provider value={true}>{children}</ProvidedContext.Provider>
    </TooltipPrimitive.Provider>
  );
}

export function Tooltip(props: ComponentProps<typeof TooltipPrimitive.Root>) {
  const provided = useContext(ProvidedContext);
  const root = <TooltipPrimitive.Root {...props} />;
  return provided ? root : <TooltipPrimitive.Provider>{root}</TooltipPrimitive.Provider>;
}

export const TooltipTrigger = TooltipPrimitive.Trigger;

// The bubble animates in only after the delay; moving on to a neighbour opens it instantly.
const TOOLTIP_MOTION =
  "data-[state=delayed-open]:animate-in data-[state=delayed-open]:fade-in data-[state=delayed-open]:zoom-in-95 " +
  "data-[side=bottom]:slide-in-from-top-1 data-[side=top]:slide-in-from-bottom-1 " +
  "data-[side=left]:slide-in-from-right-1 data-[side=right]:slide-in-from-left-1 " +
  "data-[state=closed]:animate-out data-[state=closed]:fade-out data-[state=closed]:zoom-out-95";

export function TooltipContent({ sideOffset = 6, className, style, ...props }: ComponentProps<typeof TooltipPrimitive.Content>) {
  return (
    <OverlayPortal kind="tooltip" level={OVERLAY_LAYERS.tooltip} portal={TooltipPrimitive.Portal}>
      {(layer) => (
        <TooltipPrimitive.Content
          sideOffset={sideOffset}
          className={cn(TOOLTIP_MOTION, className)}
          style={{
            padding: "6px 10px",
            maxWidth: 240,
            ...elevatedSurface,
            fontSize: 12,
            letterSpacing: "0.016em",
            lineHeight: 1.3,
            zIndex: layer.zIndex,
            ...standardTiming(200),
            ...style,
          }}
          {...props}
        />
      )}
    </OverlayPortal>
  );
}

export interface LabeledTooltipProps {
  label: ReactNode;
  children: ReactElement;
  side?: ComponentProps<typeof TooltipPrimitive.Content>["side"];
  delayDuration?: number;
  // Kept shut, e.g. while the control's own popover is open or focus has just come back to it.
  suppressed?: boolean;
}

export function LabeledTooltip({ label, children, side = "bottom", delayDuration = 350, suppressed = false }: LabeledTooltipProps) {
  return (
    <Tooltip delayDuration={delayDuration} open={suppressed ? false : undefined}>
      <TooltipTrigger asChild>{children}</TooltipTrigger>
      <TooltipContent side={side}>{label}</TooltipContent>
    </Tooltip>
  );
}
