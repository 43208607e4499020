// The notice that a project shows its last synced data while the browser is offline.
import { formatDistanceToNow } from "date-fns";

import { Icon } from "@/components/icons/Icon";

export function OfflineBanner({ cachedAt }: { cachedAt?: number | Date | null }) {
  const age = cachedAt ? ` (${formatDistanceToNow(cachedAt, { addSuffix: true })})` : "";
  return (
    <div
      role="status"
      data-testid="offline-banner"
      className="flex items-center"
      style={{ gap: 6, fontSize: 12, color: "var(--text-sec)", background: "var(--bg-hover)", borderRadius: 8, padding: "4px 8px" }}
    >
      <Icon name="wifi-off" size="sm" />
      <span>{`Offline mode, showing last synced data${age}`}</span>
    </div>
  );
}
