// The public page of a live-feed link (/live/:token): no sign-in in a browser. It checks the link,
// then follows the day live until the feed ends. In a browser the link is checked again every 25
// seconds, so an ended feed turns into its wrap screen even without a broadcast.
import { useEffect, useState } from "react";
import { useNavigate, useParams } from "react-router-dom";

import { useAuth } from "@/lib/auth/AuthProvider";
import { isAppShellHost } from "@/lib/host/host";

import { FeedNotice } from "../components/liveFeed/FeedFrame";
import { LiveFeedLive, UNTITLED_PROJECT, WrapScreen } from "../components/liveFeed/LiveFeedLive";
import { hasLiveActivity, liveActivityBridge } from "../data/liveActivityBridge";
import { validateToken } from "../data/liveFeedService";
import { dropPendingFeedToken, forgetFeedToken, holdPendingFeedToken, rememberFeedToken } from "../data/liveFeedTokens";
import type { LiveFeed } from "../model/liveFeedSnapshot";

export const REVALIDATE_MS = 25_000;
export const INVALID_LINK = "This live feed is no longer active or the link is invalid.";
const UNAVAILABLE = "Feed unavailable";

type Check = { state: "checking" } | { state: "error"; message: string } | { state: "missing" } | { state: "valid"; feed: LiveFeed };

export default function LiveFeedView() {
  const { token } = useParams();
  const { user, loading } = useAuth();
  const navigate = useNavigate();
  const native = hasLiveActivity();
  const [check, setCheck] = useState<Check>(() => (token ? { state: "checking" } : { state: "error", message: "No token provided." }));

  useEffect(() => {
    if (!token) return;
    let current = true;
    holdPendingFeedToken(token);
    validateToken(token)
      .then((feed) => {
        if (!current) return;
        if (!feed) return setCheck({ state: "missing" });
        rememberFeedToken(token);
        setCheck({ state: "valid", feed });
      })
      .catch(() => current && setCheck({ state: "error", message: INVALID_LINK }));
    return () => {
      current = false;
    };
  }, [token]);

  const feed = check.state === "valid" ? check.feed : null;
  const wrapped = feed?.status === "wrapped";

  // A browser checks the link again while the feed runs; the app shells hear of it otherwise.
  useEffect(() => {
    if (!token || !feed || wrapped || isAppShellHost() || native) return;
    const again = setInterval(() => {
      validateToken(token)
        .then((next) => {
          if (next?.status === "wrapped") setCheck({ state: "valid", feed: { ...feed, ...next } });
        })
        .catch(() => undefined);
    }, REVALIDATE_MS);
    return () => clearInterval(again);
  }, [token, feed, wrapped, native]);

  useEffect(() => {
    if (!wrapped || !token) return;
    forgetFeedToken(token);
    liveActivityBridge.endActivity();
  }, [wrapped, token]);

  // The native host needs a signed-in user; a browser welcomes anyone.
  useEffect(() => {
    if (loading || check.state !== "valid") return;
    if (user) dropPendingFeedToken();
    else if (native) navigate("/signin", { replace: true });
  }, [loading, user, check.state, native, navigate]);

  if (check.state === "checking") return <FeedNotice busy />;
  if (check.state === "error") return <FeedNotice title={UNAVAILABLE} lines={[check.message]} />;
  if (check.state === "missing" || !feed || !token) return <FeedNotice title={UNAVAILABLE} lines={["Feed not found."]} />;
  if (wrapped) return <WrapScreen projectTitle={feed.projects?.title || UNTITLED_PROJECT} date={feed.shoot_days?.date} />;
  if (native && (loading || !user)) return <FeedNotice busy />;
  return <LiveFeedLive feed={feed} token={token} showAppBanner={!native} />;
}
