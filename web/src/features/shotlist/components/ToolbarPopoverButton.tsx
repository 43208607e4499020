// A toolbar button that opens a panel below it; its title is the tooltip. The panel's open state
// is the button's own unless the caller holds it.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";

export function ToolbarPopoverButton({
  icon,
  label,
  tooltip,
  badge,
  open,
  onOpenChange,
  children,
}: {
  icon: string;
  label: string;
  tooltip: string;
  badge?: ReactNode;
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  children: ReactNode;
}) {
  return (
    <Popover open={open} onOpenChange={onOpenChange}>
      <PopoverTrigger asChild>
        <Button variant="secondary" size="sm" title={tooltip}>
          <Icon name={icon} size="md" />
          {label}
          {badge}
        </Button>
      </PopoverTrigger>
      <PopoverContent align="end" className="flex max-h-[80vh] w-64 flex-col gap-3 overflow-y-auto p-3">
        {children}
      </PopoverContent>
    </Popover>
  );
}
