// The notice that a project shows its last synced data while the browser is offline, with the
// data's age kept current while it shows.
import { useEffect, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { offlineBannerText } from "./offlineBannerText";

const AGE_REFRESH_MS = 30_000;

function useNow(periodMs: number): number {
  const [now, setNow] = useState(Date.now);
  useEffect(() => {
    const timer = setInterval(() => setNow(Date.now()), periodMs);
    return () => clearInterval(timer);
  }, [periodMs]);
  return now;
}

export function OfflineBanner({ cachedAt }: { cachedAt?: number | Date | null }) {
  const now = useNow(AGE_REFRESH_MS);
  return (
    <div
      role="status"
      data-testid="offline-banner"
      className="flex items-center"
      style={{ gap: 6, fontSize: 12, color: "var(--text-sec)", background: "var(--bg-hover)", borderRadius: 8, padding: "4px 8px" }}
    >
      <Icon name="wifi-off" size="sm" />
      <span>{offlineBannerText(cachedAt, now)}</span>
    </div>
  );
}
