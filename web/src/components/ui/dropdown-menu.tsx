// The classic dropdown menu of the older component layer.
import type { ComponentProps } from "react";
import { DropdownMenu as Menu } from "radix-ui";

import { cn } from "@/lib/util/cn";
import { createMenuParts } from "../primitives/overlay/menuParts";
import { EnclosingLayer, OVERLAY_LAYERS, raisedStyle, useStackingLayer } from "../primitives/overlay/layers";
import { useFadingPanel } from "./fadingPanel";
import { classicMenuLook, classicMenuPanelClass, classicSubMenuPanelClass } from "./menuLook";

const parts = createMenuParts(Menu, classicMenuLook("dropdown"));

export const UiDropdownMenu = Menu.Root;
export const UiDropdownMenuTrigger = Menu.Trigger;
export const UiDropdownMenuGroup = Menu.Group;
export const UiDropdownMenuRadioGroup = Menu.RadioGroup;
export const UiDropdownMenuSub = Menu.Sub;
export const UiDropdownMenuItem = parts.Item;
export const UiDropdownMenuCheckboxItem = parts.CheckboxItem;
export const UiDropdownMenuRadioItem = parts.RadioItem;
export const UiDropdownMenuSubTrigger = parts.SubTrigger;
export const UiDropdownMenuLabel = parts.Label;
export const UiDropdownMenuSeparator = parts.Separator;

export function UiDropdownMenuContent({ sideOffset = 4, className, style, ref, children, ...props }: ComponentProps<typeof Menu.Content>) {
  const layer = useStackingLayer("floating", OVERLAY_LAYERS.classic);
  const panel = useFadingPanel({ ref, style, layer });
  return (
    <Menu.Portal>
      <Menu.Content ref={panel.ref} sideOffset={sideOffset} className={cn(classicMenuPanelClass, className)} style={panel.style} {...props}>
        <EnclosingLayer layer={layer.zIndex}>{children}</EnclosingLayer>
      </Menu.Content>
    </Menu.Portal>
  );
}

export function UiDropdownMenuSubContent({ className, style, children, ...props }: ComponentProps<typeof Menu.SubContent>) {
  const layer = useStackingLayer("floating", OVERLAY_LAYERS.classic);
  return (
    <Menu.Portal>
      <Menu.SubContent className={cn(classicSubMenuPanelClass, "shadow-lg", className)} style={raisedStyle(layer, style)} {...props}>
        <EnclosingLayer layer={layer.zIndex}>{children}</EnclosingLayer>
      </Menu.SubContent>
    </Menu.Portal>
  );
}
