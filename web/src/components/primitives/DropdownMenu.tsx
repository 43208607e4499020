// The canonical dropdown menu: a floating panel of items opened from a trigger, with check and
// radio items and sub-menus; arrows, typeahead, Enter and Space come from the primitive.
import type { ComponentProps } from "react";
import * as Menu from "radix-ui/dropdown-menu";

import { cn } from "@/lib/util/cn";
import { easeOutTiming, standardTiming } from "./overlay/floatingLook";
import { canonicalMenuLook, menuPanelClass, MenuShortcut } from "./overlay/menuLook";
import { createMenuParts } from "./overlay/menuParts";
import { OVERLAY_LAYERS } from "./overlay/layers";
import { OverlayPortal } from "./overlay/OverlayPortal";

const parts = createMenuParts(Menu, canonicalMenuLook);

export const DropdownMenu = Menu.Root;
export const DropdownMenuTrigger = Menu.Trigger;
export const DropdownMenuGroup = Menu.Group;
export const DropdownMenuRadioGroup = Menu.RadioGroup;
export const DropdownMenuSub = Menu.Sub;
export const DropdownMenuItem = parts.Item;
export const DropdownMenuCheckboxItem = parts.CheckboxItem;
export const DropdownMenuRadioItem = parts.RadioItem;
export const DropdownMenuSubTrigger = parts.SubTrigger;
export const DropdownMenuLabel = parts.Label;
export const DropdownMenuSeparator = parts.Separator;
export const DropdownMenuShortcut = MenuShortcut;

export function DropdownMenuContent({
  sideOffset = 6,
  collisionPadding = 8,
  className,
  style,
  children,
  ...props
}: ComponentProps<typeof Menu.Content>) {
  return (
    <OverlayPortal kind="floating" level={OVERLAY_LAYERS.floatingMenu} portal={Menu.Portal}>
      {(layer) => (
        <Menu.Content
          sideOffset={sideOffset}
          collisionPadding={collisionPadding}
          className={cn(menuPanelClass, className)}
          style={{ zIndex: layer.zIndex, ...standardTiming(200), ...style }}
          {...props}
        >
          {children}
        </Menu.Content>
      )}
    </OverlayPortal>
  );
}

export function DropdownMenuSubContent({
  collisionPadding = 8,
  className,
  style,
  children,
  ...props
}: ComponentProps<typeof Menu.SubContent>) {
  return (
    <OverlayPortal kind="floating" level={OVERLAY_LAYERS.floatingMenu} portal={Menu.Portal}>
      {(layer) => (
        <Menu.SubContent
          collisionPadding={collisionPadding}
          className={cn(menuPanelClass, className)}
          style={{ zIndex: layer.zIndex, ...easeOutTiming(180), ...style }}
          {...props}
        >
          {children}
        </Menu.SubContent>
      )}
    </OverlayPortal>
  );
}
