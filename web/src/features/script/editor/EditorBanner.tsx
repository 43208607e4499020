// The one-line notice above the page: offline editing, connecting, or a lost connection.
import type { ChannelStatus } from "./scriptDocSource";

export const OFFLINE_TEXT = "Editing offline. Changes will sync when you reconnect.";
export const CONNECTING_TEXT = "Connecting…";
export const RECONNECTING_TEXT = "Connection lost. Reconnecting…";

export function EditorBanner({ status, online, readOnly }: { status: ChannelStatus; online: boolean; readOnly: boolean }) {
  if (!readOnly && !online) {
    return (
      <div role="status" className="px-3 py-1 text-center text-xs text-muted-foreground">
        {OFFLINE_TEXT}
      </div>
    );
  }
  if (status === "connected") return null;
  if (status === "disconnected") {
    return (
      <div role="status" className="bg-amber-100 px-3 py-1 text-center text-xs text-amber-900">
        {RECONNECTING_TEXT}
      </div>
    );
  }
  return (
    <div role="status" className="flex items-center justify-center gap-2 px-3 py-1 text-xs text-muted-foreground">
      <span className="size-3 animate-spin rounded-full border-2 border-current border-t-transparent" aria-hidden="true" />
      {CONNECTING_TEXT}
    </div>
  );
}
