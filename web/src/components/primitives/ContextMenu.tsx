// The canonical context menu: opens at the pointer on a right click, or when a finger or pen
// holds the trigger; the dropdown menu's twin, with its panel, items, labels and shortcuts.
import type { ComponentProps } from "react";
import * as Menu from "radix-ui/context-menu";

import { cn } from "@/lib/util/cn";
import { easeOutTiming } from "./overlay/floatingLook";
import { canonicalMenuLook, menuPanelClass, MenuShortcut } from "./overlay/menuLook";
import { createMenuParts } from "./overlay/menuParts";
import { OVERLAY_LAYERS } from "./overlay/layers";
import { OverlayPortal } from "./overlay/OverlayPortal";

const parts = createMenuParts(Menu, canonicalMenuLook);

// Opening at the pointer, the panel has no anchor to keep a distance from, and it opens and
// closes a little faster than the dropdown's.
const CONTEXT_MENU_TIMING = easeOutTiming(180);

// The anchor is the pointer, a point: kept partly attached to it, a menu opened at the window's
// bottom edge would end at the pointer, closer to the edge than the collision padding. Always
// shifting keeps the whole panel inside the padding.
const STICKY_TO_POINTER = "always";

export const ContextMenu = Menu.Root;
export const ContextMenuTrigger = Menu.Trigger;
export const ContextMenuSub = Menu.Sub;
export const ContextMenuItem = parts.Item;
export const ContextMenuCheckboxItem = parts.CheckboxItem;
export const ContextMenuSubTrigger = parts.SubTrigger;
export const ContextMenuLabel = parts.Label;
export const ContextMenuSeparator = parts.Separator;
export const ContextMenuShortcut = MenuShortcut;

export function ContextMenuContent({
  collisionPadding = 8,
  sticky = STICKY_TO_POINTER,
  className,
  style,
  children,
  ...props
}: ComponentProps<typeof Menu.Content>) {
  return (
    <OverlayPortal kind="floating" level={OVERLAY_LAYERS.floatingMenu} portal={Menu.Portal}>
      {(layer) => (
        <Menu.Content
          collisionPadding={collisionPadding}
          sticky={sticky}
          className={cn(menuPanelClass, className)}
          style={{ zIndex: layer.zIndex, ...CONTEXT_MENU_TIMING, ...style }}
          {...props}
        >
          {children}
        </Menu.Content>
      )}
    </OverlayPortal>
  );
}

export function ContextMenuSubContent({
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
          style={{ zIndex: layer.zIndex, ...CONTEXT_MENU_TIMING, ...style }}
          {...props}
        >
          {children}
        </Menu.SubContent>
      )}
    </OverlayPortal>
  );
}
