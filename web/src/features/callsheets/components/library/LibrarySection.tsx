// One collapsible part of the block library: an upper-case title whose chevron turns while closed.
import { useState, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Collapsible, CollapsibleContent, CollapsibleTrigger } from "@/components/ui/collapsible";
import { cn } from "@/lib/util/cn";

export function LibrarySection({ title, defaultOpen, children }: { title: string; defaultOpen: boolean; children: ReactNode }) {
  const [open, setOpen] = useState(defaultOpen);
  return (
    <Collapsible open={open} onOpenChange={setOpen} className="flex flex-col gap-2">
      <CollapsibleTrigger className="flex items-center justify-between text-[11px] font-semibold uppercase tracking-wide text-[var(--text-sec)]">
        {title}
        <Icon name="chevron-down" size="sm" className={cn("transition-transform", !open && "-rotate-90")} />
      </CollapsibleTrigger>
      <CollapsibleContent>{children}</CollapsibleContent>
    </Collapsible>
  );
}
