// The canonical menu look: one panel class and one item-class builder for the dropdown menu, the
// menu bar and the context menu.
import type { ComponentProps } from "react";

import { cn } from "@/lib/util/cn";
import { Icon } from "../../icons/Icon";
import { FLOATING_MOTION } from "./floatingLook";
import type { ItemLookOptions, MenuLook } from "./menuParts";

export const menuPanelClass = cn(
  "max-h-[80vh] min-w-[240px] overflow-y-auto outline-none",
  "rounded-[var(--radius-md)] border border-[var(--border-elevated)] bg-[var(--bg-elevated)] p-1",
  "text-[var(--text-pri)] shadow-[var(--shadow-elevated)]",
  FLOATING_MOTION,
);

const ITEM_BASE =
  "relative flex h-8 w-full cursor-default select-none items-center gap-2 rounded-[var(--radius-sm)] px-2 py-1.5 " +
  "text-label leading-none outline-none transition-[background-color,color] duration-200 ease-[cubic-bezier(0.4,0,0.2,1)] " +
  "data-[state=checked]:bg-[var(--bg-active)] data-[disabled]:pointer-events-none data-[disabled]:opacity-50";

const ITEM_PLAIN =
  "text-[var(--text-sec)] " +
  "hover:bg-[color-mix(in_srgb,var(--text-pri)_6%,transparent)] hover:text-[var(--text-pri)] " +
  "focus:bg-[color-mix(in_srgb,var(--text-pri)_6%,transparent)] focus:text-[var(--text-pri)] " +
  "data-[highlighted]:bg-[color-mix(in_srgb,var(--text-pri)_6%,transparent)] data-[highlighted]:text-[var(--text-pri)]";

const ITEM_DESTRUCTIVE =
  "text-[color-mix(in_srgb,var(--text-destructive)_70%,transparent)] " +
  "hover:bg-[color-mix(in_srgb,var(--text-destructive)_9%,transparent)] hover:text-[var(--text-destructive)] " +
  "focus:bg-[color-mix(in_srgb,var(--text-destructive)_9%,transparent)] focus:text-[var(--text-destructive)] " +
  "data-[highlighted]:bg-[color-mix(in_srgb,var(--text-destructive)_9%,transparent)] data-[highlighted]:text-[var(--text-destructive)]";

const SUB_OPEN = "data-[state=open]:bg-[color-mix(in_srgb,var(--text-pri)_6%,transparent)] data-[state=open]:text-[var(--text-pri)]";

export function menuItemClass({ inset = false, destructive = false }: ItemLookOptions): string {
  return cn(ITEM_BASE, destructive ? ITEM_DESTRUCTIVE : ITEM_PLAIN, inset && "pl-8");
}

export function MenuShortcut({ className, ...props }: ComponentProps<"span">) {
  return <span className={cn("ml-auto pl-6 text-micro text-[var(--text-ter)]", className)} {...props} />;
}

export const canonicalMenuLook: MenuLook = {
  item: menuItemClass,
  choiceItem: menuItemClass({ inset: true }),
  indicator: "absolute left-2 flex size-4 items-center justify-center",
  checkMark: <Icon name="check" size="xs" />,
  radioMark: <span className="block size-1.5 rounded-full bg-current" />,
  subTrigger: (inset) => cn(menuItemClass({ inset }), SUB_OPEN, "pr-7"),
  subTriggerMark: <Icon name="chevron-right" size="sm" className="absolute right-2 text-[var(--text-ter)]" />,
  label: (inset) => cn("px-2 py-1.5 text-overline font-medium uppercase text-[var(--text-ter)]", inset && "pl-8"),
  separator: "-mx-1 my-1 h-px bg-[var(--border-sub)]",
  haptic: "selection",
};
