// The phone layout's "more" button: the toolbar's actions in a bottom sheet.
import { useState } from "react";

import { cn } from "@/lib/util/cn";
import { UiDrawer, UiDrawerContent, UiDrawerTitle } from "../../ui/drawer";
import { Icon } from "../../icons/Icon";

export interface MobileToolbarAction {
  label: string;
  /** An icon name of the icon set. */
  icon?: string;
  onClick: () => void;
  disabled?: boolean;
  destructive?: boolean;
}

export interface MobileToolbarOverflowProps {
  actions: MobileToolbarAction[];
  title?: string;
}

export function MobileToolbarOverflow({ actions, title = "Actions" }: MobileToolbarOverflowProps) {
  const [open, setOpen] = useState(false);
  if (actions.length === 0) return null;
  const run = (action: MobileToolbarAction) => {
    setOpen(false);
    action.onClick();
  };
  return (
    <>
      <button
        type="button"
        aria-label="More actions"
        onClick={() => setOpen(true)}
        className="inline-flex h-9 w-9 shrink-0 items-center justify-center rounded-full border bg-muted/30 text-muted-foreground transition-transform active:scale-95"
      >
        <Icon name="ellipsis" size="md" />
      </button>
      <UiDrawer open={open} onOpenChange={setOpen}>
        <UiDrawerContent className="rounded-t-2xl" style={{ padding: "20px 20px calc(env(safe-area-inset-bottom) + 16px)" }}>
          <UiDrawerTitle className="text-body font-semibold text-foreground">{title}</UiDrawerTitle>
          <div className="flex flex-col" style={{ marginTop: 12 }}>
            {actions.map((action) => (
              <button
                key={action.label}
                type="button"
                disabled={action.disabled}
                onClick={() => run(action)}
                className={cn(
                  "text-body flex w-full items-center gap-4 rounded-xl px-4 py-3.5 text-left",
                  action.destructive ? "text-destructive active:bg-destructive/10" : "text-foreground active:bg-muted/60",
                  action.disabled && "opacity-50",
                )}
              >
                {action.icon && <Icon name={action.icon} size="xl" className="text-muted-foreground" />}
                {action.label}
              </button>
            ))}
          </div>
        </UiDrawerContent>
      </UiDrawer>
    </>
  );
}
