// The small notice that a page cannot be edited while the device is offline.
import { Icon } from "../icons/Icon";
import { cn } from "@/lib/util/cn";

export const OFFLINE_EDIT_TEXT = "Editing unavailable offline";

export function OfflineEditNotice({ className }: { className?: string }) {
  return (
    <div
      role="status"
      className={cn(
        "flex items-center gap-2 rounded-[calc(var(--radius)-2px)] border border-border bg-muted/60 px-3 py-1.5",
        "text-[length:var(--text-caption)] leading-[var(--leading-caption)] tracking-[var(--tracking-caption)] text-muted-foreground",
        className,
      )}
    >
      <Icon name="wifi-off" size="sm" className="shrink-0" />
      <span>{OFFLINE_EDIT_TEXT}</span>
    </div>
  );
}
