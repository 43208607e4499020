// The classic dropdown menu of the older component layer.
import type { ComponentProps } from "react";
import * as Menu from "radix-ui/dropdown-menu";

import { cn } from "@/lib/util/cn";
import { createMenuParts } from "../primitives/overlay/menuParts";
import { OVERLAY_LAYERS, raisedStyle } from "../primitives/overlay/layers";
import { OverlayPortal } from "../primitives/overlay/OverlayPortal";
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
  const panel = useFadingPanel({ ref, style });
  return (
    <OverlayPortal kind="floating" level={OVERLAY_LAYERS.classic} portal={Menu.Portal}>
      {(layer) => (
        <Menu.Content
          ref={panel.ref}
          sideOffset={sideOffset}
          className={cn(classicMenuPanelClass, className)}
          style={panel.styleAt(layer)}
          {...props}
        >
          {children}
        </Menu.Content>
      )}
    </OverlayPortal>
  );
}

export function UiDropdownMenuSubContent({ className, style, children, ...props }: ComponentProps<typeof Menu.SubContent>) {
  return (
    <OverlayPortal kind="floating" level={OVERLAY_LAYERS.classic} portal={Menu.Portal}>
      {(layer) => (
        <Menu.SubContent className={cn(classicSubMenuPanelClass, "shadow-lg", className)} style={raisedStyle(layer, style)} {...props}>
          {children}
        </Menu.SubContent>
      )}
    </OverlayPortal>
  );
}
