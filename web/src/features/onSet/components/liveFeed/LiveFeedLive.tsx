// The live page of a running feed: progress, then the day's big card (standby, a block's timer or
// the shot) and what comes next; the wrap screen once the day or the feed has ended.
import { useEffect } from "react";

import { forgetFeedToken } from "../../data/liveFeedTokens";
import { useLiveFeed } from "../../data/useLiveFeed";
import { feedDate, feedDayLabel } from "../../model/feedDayLabel";
import { WRAP_LABEL } from "../../model/liveFeedProgress";
import type { LiveFeed } from "../../model/liveFeedSnapshot";
import { FeedFrame, FeedHeader, FeedNotice } from "./FeedFrame";
import { ProgressCard, ShotCard, StandbyCard, TimerCard, UpNext } from "./FeedCards";
import { FEED_COLORS } from "./feedLook";
import { isAppleTouchBrowser, OpenInAppBanner } from "./OpenInAppBanner";

export const UNTITLED_PROJECT = "Untitled Project";

export function WrapScreen({ projectTitle, date }: { projectTitle: string; date: string | null | undefined }) {
  return <FeedNotice title={WRAP_LABEL} lines={[projectTitle, feedDate(date)].filter(Boolean)} />;
}

export function LiveFeedLive({ feed, token, showAppBanner }: { feed: LiveFeed; token: string; showAppBanner: boolean }) {
  const projectTitle = feed.projects?.title || UNTITLED_PROJECT;
  const day = feed.shoot_days ?? null;
  const live = useLiveFeed({
    feedId: feed.id,
    dayId: feed.shoot_day_id,
    projectId: feed.project_id,
    projectName: projectTitle,
    token,
    day,
  });

  useEffect(() => {
    if (live.isWrapped) forgetFeedToken(token);
  }, [live.isWrapped, token]);

  if (live.isWrapped) return <WrapScreen projectTitle={projectTitle} date={day?.date} />;
  if (!live.feed) return <FeedNotice busy />;

  const dayLabel = feedDayLabel(day);
  const { widgetState: widget, progress, currentShot, dayState } = live;
  const blockMode = widget.mode !== "standby" && widget.mode !== "shooting" && widget.mode !== "setting_up" && widget.mode !== "wrap";
  return (
    <FeedFrame>
      {showAppBanner && isAppleTouchBrowser() ? <OpenInAppBanner token={token} /> : null}
      <FeedHeader projectTitle={projectTitle} dayLabel={dayLabel} />
      <main className="mx-auto flex w-full max-w-xl flex-col gap-4 p-5">
        {!live.isConnected ? (
          <span
            role="status"
            aria-label="Reconnecting"
            className="size-4 animate-spin self-end rounded-full border-2"
            style={{ borderColor: FEED_COLORS.line, borderTopColor: FEED_COLORS.text }}
          />
        ) : null}
        {progress.totalShots > 0 ? <ProgressCard progress={progress} /> : null}
        {progress.totalShots === 0 && !dayState.currentBlock ? (
          <div className="flex flex-col gap-1 py-10 text-center">
            <h2 className="text-xl font-semibold">No shots scheduled yet</h2>
            <p style={{ color: FEED_COLORS.secondary }}>Check back when the shot list has been set up.</p>
          </div>
        ) : widget.mode === "standby" ? (
          <StandbyCard projectTitle={projectTitle} dayLabel={dayLabel} totalShots={progress.totalShots} />
        ) : blockMode ? (
          <>
            <TimerCard widget={widget} />
            <UpNext next={live.upNext} />
          </>
        ) : currentShot ? (
          <>
            <ShotCard shot={currentShot} elapsed={widget.mode === "shooting" ? widget.timerSeconds : 0} />
            <UpNext next={live.upNext} />
          </>
        ) : null}
      </main>
    </FeedFrame>
  );
}
