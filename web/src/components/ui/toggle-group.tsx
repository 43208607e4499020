// The classic toggle group: its variant and size reach every item, over the item's own.
import * as ToggleGroupPrimitive from "radix-ui/toggle-group";
import { createContext, useContext, type ComponentProps } from "react";

import { cn } from "@/lib/util/cn";
import { toggleVariants, type ToggleSize, type ToggleVariant } from "./toggle-variants";

interface GroupLook {
  variant: ToggleVariant;
  size: ToggleSize;
}

const ToggleGroupContext = createContext<GroupLook>({ variant: "default", size: "default" });

type Look = { variant?: ToggleVariant; size?: ToggleSize };

export function UiToggleGroup({
  variant = "default",
  size = "default",
  className,
  children,
  ...props
}: ComponentProps<typeof ToggleGroupPrimitive.Root> & Look) {
  return (
    <ToggleGroupPrimitive.Root className={cn("flex items-center justify-center gap-1", className)} {...props}>
      <ToggleGroupContext.Provider value={{ variant, size }}>{children}</ToggleGroupContext.Provider>
    </ToggleGroupPrimitive.Root>
  );
}
UiToggleGroup.displayName = "UiToggleGroup";

export function UiToggleGroupItem({
  variant,
  size,
  className,
  children,
  ...props
}: ComponentProps<typeof ToggleGroupPrimitive.Item> & Look) {
  const group = useContext(ToggleGroupContext);
  return (
    <ToggleGroupPrimitive.Item
      className={toggleVariants({ variant: group.variant ?? variant, size: group.size ?? size, className })}
      {...props}
    >
      {children}
    </ToggleGroupPrimitive.Item>
  );
}
UiToggleGroupItem.displayName = "UiToggleGroupItem";
