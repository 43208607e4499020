// The classic context menu of the older component layer: opens at the pointer on a right click or
// a long press of its trigger.
import type { ComponentProps } from "react";
import * as Menu from "radix-ui/context-menu";

import { cn } from "@/lib/util/cn";
import { createMenuParts } from "../primitives/overlay/menuParts";
import { OVERLAY_LAYERS, raisedStyle } from "../primitives/overlay/layers";
import { OverlayPortal } from "../primitives/overlay/OverlayPortal";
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
  const panel = useFadingPanel({ ref, style });
  return (
    <OverlayPortal kind="floating" level={OVERLAY_LAYERS.classic} portal={Menu.Portal}>
      {(layer) => (
        <Menu.Content ref={panel.ref} className={cn(classicMenuPanelClass, className)} style={panel.styleAt(layer)} {...props}>
          {children}
        </Menu.Content>
      )}
    </OverlayPortal>
  );
}

export function UiContextMenuSubContent({ className, style, children, ...props }: ComponentProps<typeof Menu.SubContent>) {
  return (
    <OverlayPortal kind="floating" level={OVERLAY_LAYERS.classic} portal={Menu.Portal}>
      {(layer) => (
        <Menu.SubContent className={cn(classicSubMenuPanelClass, className)} style={raisedStyle(layer, style)} {...props}>
          {children}
        </Menu.SubContent>
      )}
    </OverlayPortal>
  );
}
