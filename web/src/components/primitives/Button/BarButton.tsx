import { forwardRef, useState, type ReactNode } from "react";
import { Tooltip, TooltipContent, TooltipTrigger } from "../Tooltip";
import { Button, type ButtonProps } from "./Button";
import type { ButtonVariant } from "./buttonLooks";
import { useTopbarCollapse } from "./TopbarCollapseProvider";

export interface BarButtonProps extends Omit<ButtonProps, "size" | "leadingIcon" | "variant" | "role"> {
  icon: ReactNode;
  label: string;
  role?: "primary" | "secondary";
  tooltip?: string;
  variant?: ButtonVariant;
  "aria-label"?: string;
}

/** A page top-bar button that folds to its icon as the bar narrows. */
export const BarButton = forwardRef<HTMLButtonElement, BarButtonProps>(function BarButton(
  { icon, label, role, tooltip, variant, "aria-label": ariaLabel, ...rest },
  ref,
) {
  const collapse = useTopbarCollapse();
  const iconOnly = role === "primary" ? collapse.rightPrimaryIconOnly : collapse.rightSecondaryIconOnly;
  const [tooltipOpen, setTooltipOpen] = useState(false);
  return (
    <Tooltip delayDuration={300} open={iconOnly && tooltipOpen} onOpenChange={setTooltipOpen}>
      <TooltipTrigger asChild>
        <Button
          ref={ref}
          size="chip"
          variant={variant ?? (role === "primary" ? "primary" : "secondary")}
          leadingIcon={icon}
          aria-label={ariaLabel ?? label}
          {...rest}
        >
          {iconOnly ? null : <span style={{ padding: "0 2px" }}>{label}</span>}
        </Button>
      </TooltipTrigger>
      <TooltipContent side="bottom" sideOffset={6}>
        {tooltip ?? label}
      </TooltipContent>
    </Tooltip>
  );
});
