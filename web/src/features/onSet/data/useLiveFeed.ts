// The live state of a feed's public page: the snapshot read on opening, again on every
// "feed_updated" broadcast of the feed's channel, when the native app comes back to the front and
// on the native host's "reelmark-refresh"; the running timers recomputed every second in between,
// without a request. A refresh that a newer one overtook, or that ends after the page closed, is
// dropped, so overlapping refreshes never show an older state.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";

import { createPrivateChannel } from "@/features/collaboration/channels/privateChannel";
import { supabase } from "@/lib/backend/supabase";

import { feedDayLabel } from "../model/feedDayLabel";
import { liveActivityPayload } from "../model/liveActivityMessage";
import { feedItems } from "../model/liveFeedItems";
import { feedDayState, type FeedDayState, type FeedProgress, type ShotCardData, type UpNextCard } from "../model/liveFeedProgress";
import type { FeedSnapshot, LiveFeed } from "../model/liveFeedSnapshot";
import { widgetState, type WidgetState } from "../model/liveWidgetState";
import type { SetViewBlock, SetViewItem } from "../model/setViewItems";
import { hasLiveActivity, liveActivityBridge } from "./liveActivityBridge";
import { getFeedSnapshot, joinAsViewer, pingViewer } from "./liveFeedService";

export const FEED_UPDATED_EVENT = "feed_updated";
export const NATIVE_REFRESH_EVENT = "reelmark-refresh";
const TICK_MS = 1000;
const VIEWER_PING_MS = 30_000;
const WRAP_ACTIVITY_END_MS = 3000;

export const feedChannelName = (token: string) => `live_feed:${token}`;

export interface LiveFeedInput {
  feedId: string;
  dayId: string;
  projectId: string;
  projectName: string;
  token: string;
  day: { date: string | null; label: string | null } | null;
}

export interface LiveFeedState {
  feed: LiveFeed | null;
  currentShot: ShotCardData | null;
  upNext: UpNextCard;
  progress: FeedProgress;
  isConnected: boolean;
  isWrapped: boolean;
  schedule: SetViewItem[];
  currentBlock: SetViewBlock | null;
  widgetState: WidgetState;
  dayState: FeedDayState;
  now: number;
}

export function useLiveFeed({ feedId, dayId, projectId, projectName, token, day }: LiveFeedInput): LiveFeedState {
  const [snapshot, setSnapshot] = useState<FeedSnapshot | null>(null);
  const [isConnected, setConnected] = useState(false);
  const [wrappedBySnapshot, setWrappedBySnapshot] = useState(false);
  const [now, setNow] = useState(() => Date.now());
  const generation = useRef(0);
  const activity = useRef<"none" | "running" | "ended">("none");

  const endActivity = useCallback(() => {
    if (activity.current !== "running") return;
    activity.current = "ended";
    liveActivityBridge.endActivity();
  }, []);

  const refresh = useCallback(async () => {
    const mine = ++generation.current;
    try {
      const next = await getFeedSnapshot(token);
      if (mine !== generation.current) return;
      setSnapshot(next);
      setConnected(true);
      if (next.feed.status === "wrapped") setWrappedBySnapshot(true);
    } catch {
      if (mine === generation.current) setConnected(false);
    }
  }, [token]);

  // The channel, the host's refresh signals and the viewer's presence live while the feed runs.
  useEffect(() => {
    if (wrappedBySnapshot) return;
    void refresh();
    const channel = createPrivateChannel(feedChannelName(token), supabase)
      .on("broadcast", { event: FEED_UPDATED_EVENT }, () => void refresh())
      .subscribe();
    const onRefresh = () => void refresh();
    const onVisible = () => {
      if (hasLiveActivity() && document.visibilityState === "visible") void refresh();
    };
    window.addEventListener(NATIVE_REFRESH_EVENT, onRefresh);
    document.addEventListener("visibilitychange", onVisible);
    return () => {
      generation.current += 1;
      window.removeEventListener(NATIVE_REFRESH_EVENT, onRefresh);
      document.removeEventListener("visibilitychange", onVisible);
      void supabase.removeChannel(channel);
    };
  }, [token, refresh, wrappedBySnapshot]);

  useEffect(() => {
    if (wrappedBySnapshot) return;
    void joinAsViewer(feedId).catch(() => undefined);
    const ping = setInterval(() => void pingViewer(feedId).catch(() => undefined), VIEWER_PING_MS);
    return () => clearInterval(ping);
  }, [feedId, wrappedBySnapshot]);

  const derived = useMemo(() => {
    const { items, shots } = snapshot ? feedItems(snapshot) : { items: [], shots: [] };
    return { items, dayState: feedDayState(items, shots) };
  }, [snapshot]);
  const isWrapped = wrappedBySnapshot || derived.dayState.allComplete;

  useEffect(() => {
    if (isWrapped) return;
    const tick = setInterval(() => setNow(Date.now()), TICK_MS);
    return () => clearInterval(tick);
  }, [isWrapped]);

  const dayLabel = feedDayLabel(day ?? snapshot?.feed.shoot_days);
  const widget = useMemo(() => widgetState(derived.dayState, dayLabel, now), [derived.dayState, dayLabel, now]);

  // The phone's activity follows each new state (not each tick: it runs its own timer).
  const mode = widget.mode;
  useEffect(() => {
    if (!snapshot || !hasLiveActivity() || activity.current === "ended") return;
    const payload = liveActivityPayload(
      { feedId, shootDayId: dayId, projectId, projectName, token, shootDate: day?.date ?? snapshot.feed.shoot_days?.date ?? "" },
      derived.dayState,
      widgetState(derived.dayState, dayLabel, Date.now()),
      Date.now(),
    );
    if (activity.current === "none") {
      liveActivityBridge.startActivity(payload);
      activity.current = "running";
    } else {
      liveActivityBridge.updateActivity({ ...payload, shotStatus: derived.dayState.currentShot?.shotStatus ?? "", elapsedSeconds: 0 });
    }
    if (mode !== "wrap") return;
    const later = setTimeout(endActivity, WRAP_ACTIVITY_END_MS);
    return () => clearTimeout(later);
  }, [snapshot, derived.dayState, mode, dayLabel, feedId, dayId, projectId, projectName, token, day, endActivity]);

  useEffect(() => {
    if (isWrapped) endActivity();
  }, [isWrapped, endActivity]);
  useEffect(() => endActivity, [endActivity]);

  return {
    feed: snapshot?.feed ?? null,
    currentShot: derived.dayState.currentShot,
    upNext: derived.dayState.upNext,
    progress: derived.dayState.progress,
    isConnected,
    isWrapped,
    schedule: derived.items,
    currentBlock: derived.dayState.currentBlock,
    widgetState: widget,
    dayState: derived.dayState,
    now,
  };
}
