// The frame of the command menu: a search row over a filtered, keyboard-driven list of items.
import type { ComponentProps } from "react";
import { Command as CommandPrimitive, useCommandState } from "cmdk";
import { useComposedRefs } from "radix-ui/internal";

import { cn } from "@/lib/util/cn";
import { triggerHaptic } from "@/lib/native/haptics";
import { useScrollFade } from "@/lib/appearance/useScrollFade";
import { Icon } from "../icons/Icon";

export function Command({ className, ...props }: ComponentProps<typeof CommandPrimitive>) {
  return (
    <CommandPrimitive
      className={cn(
        "flex h-full w-full flex-col overflow-hidden rounded-[calc(var(--radius)-2px)] bg-popover text-popover-foreground",
        className,
      )}
      {...props}
    />
  );
}

export function CommandInput({ className, ...props }: ComponentProps<typeof CommandPrimitive.Input>) {
  return (
    // The command menu finds its input row by this attribute.
    <div className="flex items-center border-b px-3" cmdk-input-wrapper="">
      <Icon name="search" className="mr-2 opacity-50" />
      <CommandPrimitive.Input
        className={cn(
          "flex h-11 w-full rounded-[calc(var(--radius)-2px)] bg-transparent py-3 text-body outline-none",
          "placeholder:text-muted-foreground disabled:cursor-not-allowed disabled:opacity-50",
          className,
        )}
        {...props}
      />
    </div>
  );
}

export function CommandList({ className, style, ref, ...props }: ComponentProps<typeof CommandPrimitive.List>) {
  const fade = useScrollFade<HTMLDivElement>();
  const composedRef = useComposedRefs(ref, fade.ref);
  return (
    <CommandPrimitive.List
      ref={composedRef}
      className={cn("max-h-[300px] overflow-y-auto overflow-x-hidden", className)}
      style={{ ...fade.style, ...style }}
      {...props}
    />
  );
}

export function CommandEmpty({ className, ...props }: ComponentProps<typeof CommandPrimitive.Empty>) {
  return <CommandPrimitive.Empty className={cn("py-6 text-center text-body", className)} {...props} />;
}

export function CommandGroup({ className, ...props }: ComponentProps<typeof CommandPrimitive.Group>) {
  return (
    <CommandPrimitive.Group
      className={cn(
        "overflow-hidden p-1 text-foreground",
        "[&_[cmdk-group-heading]]:px-2 [&_[cmdk-group-heading]]:py-1.5 [&_[cmdk-group-heading]]:text-caption",
        "[&_[cmdk-group-heading]]:font-medium [&_[cmdk-group-heading]]:text-muted-foreground",
        className,
      )}
      {...props}
    />
  );
}

// A line between groups, hidden while the list is filtered. Drawn here rather than by the command
// menu, whose separator carries a role a list box may not contain.
export function CommandSeparator({ alwaysRender = false, className, ...props }: ComponentProps<"div"> & { alwaysRender?: boolean }) {
  const searching = useCommandState((state) => state.search !== "");
  if (searching && !alwaysRender) return null;
  return <div role="none" cmdk-separator="" className={cn("-mx-1 h-px bg-border", className)} {...props} />;
}

export function CommandItem({ className, onSelect, ...props }: ComponentProps<typeof CommandPrimitive.Item>) {
  return (
    <CommandPrimitive.Item
      className={cn(
        "relative flex cursor-default select-none items-center gap-2 rounded-[calc(var(--radius)-4px)] px-2 py-1.5 text-body outline-none",
        "data-[selected=true]:bg-accent data-[selected=true]:text-accent-foreground",
        "data-[disabled=true]:pointer-events-none data-[disabled=true]:opacity-50",
        className,
      )}
      onSelect={(value) => {
        triggerHaptic("light");
        onSelect?.(value);
      }}
      {...props}
    />
  );
}
