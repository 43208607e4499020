// A toolbar button that opens a panel below it; its title is the tooltip.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";

export function ToolbarPopoverButton({
  icon,
  label,
  tooltip,
  badge,
  children,
}: {
  icon: string;
  label: string;
  tooltip: string;
  badge?: ReactNode;
  children: ReactNode;
}) {
  return (
    <Popover>
      <PopoverTrigger asChild>
        <Button variant="secondary" size="sm" title={tooltip}>
          <Icon name={icon} size="md" />
          {label}
          {badge}
        </Button>
      </PopoverTrigger>
      <PopoverContent align="end" className="flex w-64 flex-col gap-3 p-3">
        {children}
      </PopoverContent>
    </Popover>
  );
}
