// The classic menu look shared by the classic dropdown and context menus: popover-coloured panels
// that scroll with edge fades, accent-filled focused items.

import { cn } from "@/lib/util/cn";
import { Icon } from "../icons/Icon";
import type { ItemLookOptions, MenuLook } from "../primitives/overlay/menuParts";

const PANEL =
  "min-w-[8rem] rounded-[calc(var(--radius)-2px)] border bg-popover p-1 text-popover-foreground shadow-md " +
  "data-[state=open]:animate-in data-[state=open]:fade-in data-[state=open]:zoom-in-95 " +
  "data-[state=closed]:animate-out data-[state=closed]:fade-out data-[state=closed]:zoom-out-95 " +
  "data-[side=bottom]:slide-in-from-top-2 data-[side=top]:slide-in-from-bottom-2 " +
  "data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2";

export const classicMenuPanelClass = cn(PANEL, "z-50 max-h-[80vh] overflow-y-auto");
export const classicSubMenuPanelClass = cn(PANEL, "z-50 overflow-hidden");

const ITEM =
  "relative flex cursor-default select-none items-center gap-2 rounded-[calc(var(--radius)-4px)] px-2 py-1.5 text-body outline-none " +
  "transition-colors data-[disabled]:pointer-events-none data-[disabled]:opacity-50";

function classicItemClass({ inset = false, destructive = false }: ItemLookOptions): string {
  return cn(
    ITEM,
    destructive
      ? "text-destructive focus:bg-destructive focus:text-destructive-foreground data-[highlighted]:bg-destructive data-[highlighted]:text-destructive-foreground"
      : "focus:bg-accent focus:text-accent-foreground data-[highlighted]:bg-accent data-[highlighted]:text-accent-foreground",
    inset && "pl-8",
  );
}

/** The classic look; the context menu's labels take the foreground colour and its lines the border colour. */
export function classicMenuLook(family: "dropdown" | "context"): MenuLook {
  return {
    item: classicItemClass,
    choiceItem: classicItemClass({ inset: true }),
    indicator: "absolute left-2 flex size-4 items-center justify-center",
    checkMark: <Icon name="check" />,
    radioMark: <span className="block size-2 rounded-full bg-current" />,
    subTrigger: (inset) => cn(classicItemClass({ inset }), "data-[state=open]:bg-accent"),
    subTriggerMark: <Icon name="chevron-right" className="ml-auto" />,
    label: (inset) => cn("px-2 py-1.5 text-body font-semibold", family === "context" && "text-foreground", inset && "pl-8"),
    separator: cn("-mx-1 my-1 h-px", family === "context" ? "bg-border" : "bg-muted"),
    haptic: "light",
  };
}
