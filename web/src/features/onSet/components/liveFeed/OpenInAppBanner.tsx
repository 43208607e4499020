// On an iPhone or iPad in a plain browser: an offer to open the feed in the app, where it also
// drives the lock-screen live activity.
import { useState } from "react";

import { feedAppLink } from "../../model/feedLink";
import { FEED_COLORS } from "./feedLook";

export function isAppleTouchBrowser(): boolean {
  if (typeof navigator === "undefined") return false;
  const agent = navigator.userAgent;
  return /iPhone|iPad/.test(agent) || (agent.includes("Macintosh") && navigator.maxTouchPoints > 1);
}

export function OpenInAppBanner({ token }: { token: string }) {
  const [dismissed, setDismissed] = useState(false);
  if (dismissed) return null;
  return (
    <div className="flex items-center gap-3 px-5 py-3 text-sm" style={{ background: FEED_COLORS.card }}>
      <div className="min-w-0 flex-1">
        <p className="font-semibold">Reelmark</p>
        <p style={{ color: FEED_COLORS.secondary }}>Open in app for Live Activity</p>
      </div>
      <a
        href={feedAppLink(token)}
        className="rounded-full px-3 py-1 font-semibold"
        style={{ background: FEED_COLORS.text, color: FEED_COLORS.background }}
      >
        Open
      </a>
      <button type="button" aria-label="Dismiss" onClick={() => setDismissed(true)} style={{ color: FEED_COLORS.muted }}>
        ×
      </button>
    </div>
  );
}
