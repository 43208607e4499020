// The classic context menu of the older component layer: opens at the pointer on a right click or
// a long press of its trigger.
import type { ComponentProps } from "react";
import { ContextMenu as Menu } from "radix-ui";

import { cn } from "@/lib/util/cn";
import { createMenuParts } from "../primitives/overlay/menuParts";
import { EnclosingLayer, OVERLAY_LAYERS, raisedStyle, useStackingLayer } from "../primitives/overlay/layers";
import { useFadingPanel } from "./fadingPanel";
import { classicMenuLook, classicMenuPanelClass, classicSubMenuPanelClass } from "./menuLook";

const parts = createMenuParts(Menu, classicMenuLook("context"));

export const UiContextMenu = Menu.Root;
export const UiContextMenuTrigger = Menu.Trigger;
export const UiContextMenuGroup = Menu.Group;
export const UiContextMenuRadioGroup = Menu.RadioGroup;
export const UiContextMenuSub = Menu.Sub;
export const UiContextMenuItem = parts.Item;
export const UiContextMenuCheckboxItem = parts.CheckboxItem;
export const UiContextMenuRadioItem = parts.RadioItem;
export const UiContextMenuSubTrigger = parts.SubTrigger;
export const UiContextMenuLabel = parts.Label;
export const UiContextMenuSeparator = parts.Separator;

export function UiContextMenuContent({ className, style, ref, children, ...props }: ComponentProps<typeof Menu.Content>) {
  const layer = useStackingLayer("floating", OVERLAY_LAYERS.classic);
  const panel = useFadingPanel({ ref, style, layer });
  return (
    <Menu.Portal>
      <Menu.Content ref={panel.ref} className={cn(classicMenuPanelClass, className)} style={panel.style} {...props}>
        <EnclosingLayer layer={layer.zIndex}>{children}</EnclosingLayer>
      </Menu.Content>
    </Menu.Portal>
  );
}

export function UiContextMenuSubContent({ className, style, children, ...props }: ComponentProps<typeof Menu.SubContent>) {
  const layer = useStackingLayer("floating", OVERLAY_LAYERS.classic);
  return (
    <Menu.Portal>
      <Menu.SubContent className={cn(classicSubMenuPanelClass, className)} style={raisedStyle(layer, style)} {...props}>
        <EnclosingLayer layer={layer.zIndex}>{children}</EnclosingLayer>
      </Menu.SubContent>
    </Menu.Portal>
  );
}
