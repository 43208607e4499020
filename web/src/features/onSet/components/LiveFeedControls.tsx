// The owner's live feed controls in the set view's header: a red button that starts the day's
// feed; once it runs, a pill that opens its link dialog and a pause or resume button. Ending the
// feed reports success only once the backend has ended it.
import { useState } from "react";
import { useNavigate } from "react-router-dom";

import { Icon } from "@/components/icons/Icon";
import { toast } from "@/lib/toast/toastStore";

import { liveActivityBridge } from "../data/liveActivityBridge";
import { useDayLiveFeed } from "../data/useDayLiveFeed";
import type { LiveFeed } from "../model/liveFeedSnapshot";
import { LiveFeedLinkDialog } from "./LiveFeedLinkDialog";

const LIVE_RED = "#e94740";
const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

export function LiveFeedControls({ projectId, shootDayId }: { projectId: string; shootDayId: string }) {
  const { feed, isLoading, start, setStatus } = useDayLiveFeed(projectId, shootDayId);
  const [dialogOpen, setDialogOpen] = useState(false);
  const navigate = useNavigate();
  const busy = start.isPending || setStatus.isPending;

  if (isLoading) return null;

  const startFeed = () =>
    start.mutate(undefined, {
      onSuccess: () => setDialogOpen(true),
      onError: (error) => toast({ title: messageOf(error, "Could not start live feed"), variant: "destructive" }),
    });

  const togglePause = (current: LiveFeed) => {
    const pausing = current.status === "active";
    setStatus.mutate(
      { feedId: current.id, status: pausing ? "paused" : "active" },
      {
        onSuccess: () => toast({ title: pausing ? "Feed paused" : "Feed resumed" }),
        onError: () => toast({ title: pausing ? "Failed to pause feed" : "Failed to resume feed", variant: "destructive" }),
      },
    );
  };

  const endFeed = (current: LiveFeed) =>
    setStatus.mutate(
      { feedId: current.id, status: "wrapped" },
      {
        onSuccess: () => {
          liveActivityBridge.endActivity();
          setDialogOpen(false);
          toast({ title: "Feed ended. That's a wrap!" });
          navigate("/", { replace: true });
        },
        onError: (error) => {
          console.error("[LiveFeedControls] updateFeedStatus error:", messageOf(error, "unknown error"));
          toast({ title: "Failed to end feed", description: messageOf(error, ""), variant: "destructive" });
        },
      },
    );

  if (!feed || !feed.token) {
    return (
      <button
        type="button"
        title="Start Live Feed"
        aria-label="Start Live Feed"
        onClick={startFeed}
        disabled={busy}
        className="flex size-8 items-center justify-center rounded-full text-white disabled:opacity-60"
        style={{ background: LIVE_RED }}
      >
        <Icon name="radio" size="md" />
      </button>
    );
  }

  const live = feed.status === "active";
  return (
    <div className="flex items-center gap-1.5" data-rk-live-feed-controls>
      <button
        type="button"
        onClick={() => setDialogOpen(true)}
        className="flex h-8 items-center gap-1.5 rounded-full px-3 text-xs font-semibold"
        style={{ background: live ? LIVE_RED : "var(--bg-hover)", color: live ? "#ffffff" : "var(--text-sec)" }}
      >
        {live ? <span className="size-2 animate-pulse rounded-full bg-white" aria-hidden /> : null}
        {live ? "Live" : "Paused"}
      </button>
      <button
        type="button"
        title={live ? "Pause feed" : "Resume feed"}
        aria-label={live ? "Pause feed" : "Resume feed"}
        onClick={() => togglePause(feed)}
        disabled={busy}
        className="flex size-8 items-center justify-center rounded-full text-[var(--text-sec)] hover:bg-[var(--bg-hover)] disabled:opacity-60"
      >
        <Icon name={live ? "pause" : "play"} size="md" />
      </button>
      <LiveFeedLinkDialog
        feed={{ ...feed, token: feed.token }}
        open={dialogOpen}
        onOpenChange={setDialogOpen}
        onTogglePause={() => togglePause(feed)}
        onEnd={() => endFeed(feed)}
        busy={busy}
      />
    </div>
  );
}
