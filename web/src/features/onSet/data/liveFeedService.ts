// The live feed's calls to the backend: starting and steering a feed (its owner), reading it by
// token (anyone holding the link), and a signed-in viewer's presence.
import { supabase } from "@/lib/backend/supabase";
import { getPublicAppOrigin } from "@/lib/host/host";

import { feedUrl, makeFeedToken } from "../model/feedLink";
import { readFeed, readSnapshot, type FeedSnapshot, type FeedStatus, type LiveFeed } from "../model/liveFeedSnapshot";

export const FEED_COLUMNS = "id, project_id, shoot_day_id, created_by, token, status, started_at, wrapped_at";

const raise = (error: { message?: string } | null, fallback: string): never => {
  throw new Error(error?.message || fallback);
};

async function signedInUserId(): Promise<string | null> {
  const { data } = await supabase.auth.getSession();
  return data.session?.user.id ?? null;
}

export async function createFeed(projectId: string, dayId: string): Promise<LiveFeed> {
  const userId = await signedInUserId();
  if (!userId) throw new Error("Not authenticated");
  const { data, error } = await supabase
    .from("live_set_feeds")
    .insert({ project_id: projectId, shoot_day_id: dayId, created_by: userId, token: makeFeedToken() })
    .select(FEED_COLUMNS)
    .single();
  if (error) raise(error, "Could not start live feed");
  return data as LiveFeed;
}

/** The day's running or paused feed, the latest started; null without one. */
export async function getActiveFeed(dayId: string): Promise<LiveFeed | null> {
  const { data, error } = await supabase
    .from("live_set_feeds")
    .select(FEED_COLUMNS)
    .eq("shoot_day_id", dayId)
    .in("status", ["active", "paused"])
    .order("started_at", { ascending: false })
    .limit(1)
    .maybeSingle();
  if (error) raise(error, "Could not load the live feed");
  return (data as LiveFeed | null) ?? null;
}

/** The status is the feed's new state; the backend stamps the end time of a wrapped feed. */
export async function updateFeedStatus(feedId: string, status: FeedStatus): Promise<LiveFeed> {
  const patch = status === "wrapped" ? { status, wrapped_at: new Date().toISOString() } : { status };
  const { data, error } = await supabase.from("live_set_feeds").update(patch).eq("id", feedId).select(FEED_COLUMNS).maybeSingle();
  if (error) raise(error, "Could not update the live feed");
  // An update that matched no row was refused by the feed's rules: it is not the caller's feed.
  if (!data) throw new Error("Only the project's owner can change this live feed");
  return data as LiveFeed;
}

export const getFeedUrl = (token: string) => feedUrl(getPublicAppOrigin(), token);

export async function validateToken(token: string): Promise<LiveFeed | null> {
  const { data, error } = await supabase.functions.invoke("validate-feed-token", { body: { token } });
  if (error) throw error instanceof Error ? error : new Error(String(error));
  const answer = data as { feed?: unknown; error?: unknown } | null;
  if (typeof answer?.error === "string" && answer.error) throw new Error(answer.error);
  return readFeed(answer?.feed);
}

export async function getFeedSnapshot(token: string): Promise<FeedSnapshot> {
  const { data, error } = await supabase.rpc("get_live_feed_snapshot", { p_token: token });
  if (error) raise(error, "empty_snapshot");
  const snapshot = readSnapshot(data);
  if ("error" in snapshot) throw new Error(snapshot.error);
  return snapshot;
}

export async function joinAsViewer(feedId: string): Promise<void> {
  const userId = await signedInUserId();
  if (!userId) return;
  await supabase
    .from("live_feed_viewers")
    .upsert({ feed_id: feedId, user_id: userId, last_seen_at: new Date().toISOString() }, { onConflict: "feed_id,user_id" });
}

export async function pingViewer(feedId: string): Promise<void> {
  const userId = await signedInUserId();
  if (!userId) return;
  await supabase.from("live_feed_viewers").update({ last_seen_at: new Date().toISOString() }).eq("feed_id", feedId).eq("user_id", userId);
}
