// A key hint such as "⌘K", given ready or as an action of the shortcut table; phones have no
// keyboard, so it shows nothing there.
import { formatShortcut } from "@/lib/shortcuts/formatShortcut";
import { firstEntryFor } from "@/app/shortcuts/shortcutRegistry";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { cn } from "@/lib/util/cn";

export interface KbdProps {
  shortcut?: string;
  action?: string;
  className?: string;
}

function labelOf(shortcut: string | undefined, action: string | undefined): string | undefined {
  if (shortcut) return shortcut;
  const entry = action ? firstEntryFor(action) : undefined;
  return entry ? formatShortcut(entry) : undefined;
}

export function Kbd({ shortcut, action, className }: KbdProps) {
  const mobile = useIsMobile();
  const label = labelOf(shortcut, action);
  if (mobile || !label) return null;
  return (
    <kbd
      className={cn(
        "text-overline-sm inline-flex items-center rounded-md border bg-muted/40 px-1.5 py-0.5 uppercase text-muted-foreground",
        className,
      )}
    >
      {label}
    </kbd>
  );
}
