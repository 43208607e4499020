// A key hint such as "⌘K"; phones have no keyboard, so it shows nothing there.
import { useIsMobile } from "../../lib/useIsMobile";
import { cn } from "../../lib/cn";

export interface KbdProps {
  shortcut?: string;
  className?: string;
}

export function Kbd({ shortcut, className }: KbdProps) {
  const mobile = useIsMobile();
  if (mobile || !shortcut) return null;
  return (
    <kbd className={cn("text-overline-sm inline-flex items-center rounded-md border bg-muted/40 px-1.5 py-0.5 uppercase text-muted-foreground", className)}>{shortcut}</kbd>
  );
}
