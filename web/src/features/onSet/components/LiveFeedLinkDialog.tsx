// The dialog that hands out a running feed: its QR code, a short form of its link, a button that
// copies the full link, and the feed's pause, resume and end.
import { useEffect, useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";
import { Icon } from "@/components/icons/Icon";
import { useThemePreference } from "@/lib/appearance/ThemePreference";
import { PUBLIC_APP_ORIGIN } from "@/lib/deployment/buildSettings";
import { copyText } from "@/lib/util/clipboard";

import { getFeedUrl } from "../data/liveFeedService";
import { shortFeedLink } from "../model/feedLink";
import type { LiveFeed } from "../model/liveFeedSnapshot";
import { FeedQrCode } from "./FeedQrCode";

const COPIED_MS = 2000;

export interface LiveFeedLinkDialogProps {
  feed: LiveFeed & { token: string };
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onTogglePause: () => void;
  onEnd: () => void;
  busy: boolean;
}

export function LiveFeedLinkDialog({ feed, open, onOpenChange, onTogglePause, onEnd, busy }: LiveFeedLinkDialogProps) {
  const { theme } = useThemePreference();
  const [copied, setCopied] = useState(false);
  const link = getFeedUrl(feed.token);

  useEffect(() => {
    if (!copied) return;
    const later = setTimeout(() => setCopied(false), COPIED_MS);
    return () => clearTimeout(later);
  }, [copied]);

  const copy = async () => {
    if (await copyText(link)) setCopied(true);
  };

  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="sm"
        title="Live Feed Link"
        footer={
          <div className="flex w-full gap-2">
            <Button variant="secondary" fullWidth onClick={onTogglePause} disabled={busy}>
              {feed.status === "paused" ? "Resume Feed" : "Pause Feed"}
            </Button>
            <Button variant="destructive" fullWidth onClick={onEnd} disabled={busy}>
              End Feed
            </Button>
          </div>
        }
      >
        <div className="flex flex-col items-center gap-3" data-rk-live-feed-link>
          <FeedQrCode link={link} darkTheme={theme === "dark"} />
          <p className="font-mono text-sm text-[var(--text-sec)]" data-rk-live-feed-short-link>
            {shortFeedLink(PUBLIC_APP_ORIGIN, feed.token)}
          </p>
          <Button variant="secondary" onClick={() => void copy()} leadingIcon={<Icon name={copied ? "check" : "copy"} size="sm" />}>
            Copy full link
          </Button>
        </div>
      </Modal.Content>
    </Modal>
  );
}
