// The owner's hold on a day's live feed: the running or paused feed of the day, and starting,
// pausing, resuming and ending it. Every change refreshes the day's feed and the project's list
// of live days.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import type { FeedStatus, LiveFeed } from "../model/liveFeedSnapshot";
import { activeFeedKey, liveFeedDaysKey } from "./liveFeedKeys";
import { createFeed, getActiveFeed, updateFeedStatus } from "./liveFeedService";
import { forgetFeedToken, rememberFeedToken } from "./liveFeedTokens";

export function useDayLiveFeed(projectId: string, dayId: string) {
  const client = useQueryClient();
  const feed = useQuery({ queryKey: activeFeedKey(dayId), queryFn: () => getActiveFeed(dayId), enabled: Boolean(dayId) });

  const settle = (next: LiveFeed | null) => {
    client.setQueryData(activeFeedKey(dayId), next);
    void client.invalidateQueries({ queryKey: activeFeedKey(dayId) });
    void client.invalidateQueries({ queryKey: liveFeedDaysKey(projectId) });
  };

  const start = useMutation({
    mutationFn: () => createFeed(projectId, dayId),
    onSuccess: (created) => {
      if (created.token) rememberFeedToken(created.token);
      settle(created);
    },
  });

  const setStatus = useMutation({
    mutationFn: ({ feedId, status }: { feedId: string; status: FeedStatus }) => updateFeedStatus(feedId, status),
    onSuccess: (changed) => {
      if (changed.status === "wrapped" && changed.token) forgetFeedToken(changed.token);
      settle(changed.status === "wrapped" ? null : changed);
    },
  });

  return { feed: feed.data ?? null, isLoading: feed.isPending, start, setStatus };
}
