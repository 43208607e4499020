// The "more" menu behind a kebab or labelled button. Inside the native Apple host the host draws
// the menu itself; elsewhere it is a small popover of action buttons, destructive ones last.
import { useRef, useState, type ComponentProps, type CSSProperties } from "react";
import * as PopoverPrimitive from "radix-ui/popover";

import { cn } from "@/lib/util/cn";
import { TRANSITION_BASE } from "@/lib/appearance/motion";
import { hasNativeShellHandler, postNativeMenu, type MenuActionItem, type NativeMenuTarget } from "@/lib/native/nativeMenu";
import { Button } from "./Button";
import { Icon } from "../icons/Icon";
import { OVERLAY_LAYERS } from "./overlay/layers";
import { OverlayPortal } from "./overlay/OverlayPortal";
import { Tooltip, TooltipContent, TooltipTrigger } from "./Tooltip";

export type MorePopoverItem = MenuActionItem;

export function KebabTrigger({ ariaLabel, className, style, ...props }: ComponentProps<"button"> & { ariaLabel?: string }) {
  return (
    <button
      type="button"
      aria-label={ariaLabel}
      className={
        className
          ? cn("cursor-pointer border-0 p-0 outline-none", className)
          : cn(
              "inline-flex cursor-pointer items-center justify-center border-0 bg-transparent p-0 text-[var(--text-sec)]",
              "transition-[background-color,color] duration-[80ms] hover:bg-[var(--bg-hover)] active:bg-[var(--bg-active)]",
            )
      }
      style={className ? style : { width: 32, height: 32, borderRadius: "var(--radius-md)", ...style }}
      {...props}
    >
      <Icon name="more-horizontal" />
    </button>
  );
}
KebabTrigger.displayName = "KebabTrigger";

export interface MorePopoverProps extends Omit<ComponentProps<typeof PopoverPrimitive.Content>, "children" | "side" | "align"> {
  items: readonly MorePopoverItem[];
  triggerVariant?: "kebab" | "labelled";
  triggerLabel?: string;
  triggerWidth?: CSSProperties["width"];
  align?: ComponentProps<typeof PopoverPrimitive.Content>["align"];
  side?: ComponentProps<typeof PopoverPrimitive.Content>["side"];
  ariaLabel?: string;
  triggerClassName?: string;
  onOpenChange?: (open: boolean) => void;
  nativeMenu?: NativeMenuTarget;
}

const ITEM_CLASS = {
  plain: "text-[var(--text-sec)] hover:bg-[var(--bg-hover)] hover:text-[var(--text-pri)]",
  destructive:
    "text-[color-mix(in_srgb,var(--text-destructive)_70%,transparent)] " +
    "hover:bg-[color-mix(in_srgb,var(--text-destructive)_9%,transparent)] hover:text-[var(--text-destructive)]",
  disabled: "cursor-not-allowed text-[var(--text-disabled)] opacity-60",
};

function MoreItem({ item, onChoose }: { item: MorePopoverItem; onChoose: (item: MorePopoverItem) => void }) {
  const look = item.disabled ? ITEM_CLASS.disabled : item.destructive ? ITEM_CLASS.destructive : ITEM_CLASS.plain;
  return (
    <button
      type="button"
      role="menuitem"
      disabled={item.disabled}
      onClick={() => onChoose(item)}
      className={cn("flex w-full cursor-pointer items-center border-0 bg-transparent text-left", look)}
      style={{
        height: 32,
        padding: "0 10px",
        gap: 8,
        borderRadius: "var(--radius-sm)",
        fontSize: 14,
        letterSpacing: "0.007em",
        transition: `background-color ${TRANSITION_BASE}, color ${TRANSITION_BASE}`,
      }}
    >
      <span className="flex shrink-0 items-center justify-center" style={{ width: 16, height: 16 }}>
        {item.icon}
      </span>
      <span className="label min-w-0 flex-1 truncate">{item.label}</span>
      {item.shortcut && (
        <kbd
          style={{
            fontFamily: '"PP Neue Montreal Mono", var(--font-mono, monospace)',
            fontSize: 11,
            letterSpacing: "0.022em",
            color: "var(--text-ter)",
          }}
        >
          {item.shortcut}
        </kbd>
      )}
    </button>
  );
}

export function MorePopover({
  items,
  triggerVariant = "kebab",
  triggerLabel = "More",
  triggerWidth,
  align = "end",
  side = "bottom",
  className,
  ariaLabel = "More actions",
  triggerClassName,
  onOpenChange,
  nativeMenu,
  style,
  ...panelProps
}: MorePopoverProps) {
  const [open, setOpen] = useState(false);
  const triggerRef = useRef<HTMLButtonElement>(null);

  const changeOpen = (next: boolean) => {
    setOpen(next);
    onOpenChange?.(next);
  };
  const choose = (item: MorePopoverItem) => {
    changeOpen(false);
    item.onSelect?.();
  };

  const renderTrigger = (onClick?: () => void) =>
    triggerVariant === "kebab" ? (
      <KebabTrigger ariaLabel={ariaLabel} className={triggerClassName} ref={triggerRef} onClick={onClick} />
    ) : (
      <Button
        ref={triggerRef}
        onClick={onClick}
        variant="secondary"
        size="md"
        aria-label={ariaLabel}
        className={triggerClassName}
        style={{ width: triggerWidth }}
        trailingIcon={<Icon name="more-horizontal" />}
      >
        {triggerLabel}
      </Button>
    );

  if (nativeMenu && hasNativeShellHandler()) {
    const post = () => {
      const box = triggerRef.current?.getBoundingClientRect();
      postNativeMenu(nativeMenu, items, box ? { x: box.x, y: box.y, width: box.width, height: box.height } : null);
    };
    return renderTrigger(post);
  }

  const plain = items.filter((item) => !item.destructive);
  const destructive = items.filter((item) => item.destructive);
  return (
    <PopoverPrimitive.Root open={open} onOpenChange={changeOpen}>
      <Tooltip delayDuration={350}>
        <TooltipTrigger asChild>
          <PopoverPrimitive.Trigger asChild>{renderTrigger()}</PopoverPrimitive.Trigger>
        </TooltipTrigger>
        {!open && <TooltipContent side="bottom">{ariaLabel}</TooltipContent>}
      </Tooltip>
      <OverlayPortal kind="floating" level={OVERLAY_LAYERS.morePopover} portal={PopoverPrimitive.Portal}>
        {(layer) => (
          <PopoverPrimitive.Content
            side={side}
            align={align}
            sideOffset={6}
            collisionPadding={8}
            aria-label={ariaLabel}
            className={cn("outline-none", className)}
            style={{
              width: 200,
              padding: 4,
              background: "var(--bg-elevated)",
              border: "1px solid var(--border-elevated)",
              borderRadius: "var(--radius-lg)",
              boxShadow: "0 12px 32px color-mix(in srgb, #000 40%, transparent)",
              color: "var(--text-pri)",
              zIndex: layer.zIndex,
              ...style,
            }}
            {...panelProps}
          >
            {plain.length > 0 && (
              <div role="menu" aria-label={ariaLabel} className="flex flex-col" style={{ gap: 1 }}>
                {plain.map((item) => (
                  <MoreItem key={item.id} item={item} onChoose={choose} />
                ))}
              </div>
            )}
            {plain.length > 0 && destructive.length > 0 && (
              <div role="separator" style={{ height: 1, margin: "4px 0", background: "var(--border-sub)" }} />
            )}
            {destructive.length > 0 && (
              <div role="menu" aria-label={ariaLabel} className="flex flex-col" style={{ gap: 1 }}>
                {destructive.map((item) => (
                  <MoreItem key={item.id} item={item} onChoose={choose} />
                ))}
              </div>
            )}
          </PopoverPrimitive.Content>
        )}
      </OverlayPortal>
    </PopoverPrimitive.Root>
  );
}
