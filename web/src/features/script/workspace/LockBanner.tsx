// The notice above a script locked for shooting.
import { Icon } from "@/components/icons/Icon";

export const LOCK_BANNER_TEXT = "Script locked for shooting. Select text to create shots";

export function LockBanner() {
  return (
    <div
      role="status"
      data-testid="script-lock-banner"
      className="flex items-center gap-2 border-b border-amber-500/30 bg-amber-500/10 px-4 py-2 text-sm text-amber-700 dark:text-amber-300"
    >
      <Icon name="lock" size="sm" />
      {LOCK_BANNER_TEXT}
    </div>
  );
}
