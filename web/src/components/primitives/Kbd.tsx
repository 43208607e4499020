// A key hint such as "⌘K", given ready or as an entry of the shortcut table; phones have no
// keyboard, so it shows nothing there.
import { formatShortcut } from "@/lib/shortcuts/formatShortcut";
import type { ShortcutEntry } from "@/lib/shortcuts/shortcutEntry";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { cn } from "@/lib/util/cn";

export interface KbdProps {
  shortcut?: string;
  entry?: ShortcutEntry;
  className?: string;
}

function labelOf(shortcut: string | undefined, entry: ShortcutEntry | undefined): string | undefined {
  if (shortcut) return shortcut;
  return entry ? formatShortcut(entry) : undefined;
}

export function Kbd({ shortcut, entry, className }: KbdProps) {
  const mobile = useIsMobile();
  const label = labelOf(shortcut, entry);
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
