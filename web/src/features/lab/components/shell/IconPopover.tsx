// A top-bar icon button, named by its tooltip, that opens a panel below it.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { Tooltip, TooltipContent, TooltipTrigger } from "@/components/primitives/Tooltip";

export function IconPopover({
  icon,
  label,
  width,
  padding,
  children,
}: {
  icon: string;
  label: string;
  width: number;
  padding: number;
  children: ReactNode;
}) {
  return (
    <Popover>
      <Tooltip delayDuration={300}>
        <TooltipTrigger asChild>
          <PopoverTrigger asChild>
            <Button variant="secondary" size="chip" aria-label={label}>
              <Icon name={icon} size="lg" />
            </Button>
          </PopoverTrigger>
        </TooltipTrigger>
        <TooltipContent side="bottom" sideOffset={6}>
          {label}
        </TooltipContent>
      </Tooltip>
      <PopoverContent align="start" side="bottom" style={{ width, minWidth: width, padding }}>
        {children}
      </PopoverContent>
    </Popover>
  );
}
