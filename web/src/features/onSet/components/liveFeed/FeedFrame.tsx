// The page around every screen of the public feed: the dark ground, and the header with the
// project's title, the red "Live" pill and the day on wider screens.
import type { ReactNode } from "react";

import { FEED_COLORS } from "./feedLook";

export function FeedFrame({ children }: { children: ReactNode }) {
  return (
    <div className="min-h-dvh w-full" style={{ background: FEED_COLORS.background, color: FEED_COLORS.text }} data-rk-live-feed>
      {children}
    </div>
  );
}

export function FeedHeader({ projectTitle, dayLabel }: { projectTitle: string; dayLabel: string }) {
  return (
    <header className="flex items-center gap-3 px-5 py-4" style={{ borderBottom: `1px solid ${FEED_COLORS.line}` }}>
      <h1 className="min-w-0 flex-1 truncate text-base font-semibold">{projectTitle}</h1>
      {dayLabel ? (
        <span className="hidden text-sm sm:inline" style={{ color: FEED_COLORS.secondary }}>
          {dayLabel}
        </span>
      ) : null}
      <span
        className="flex items-center gap-1.5 rounded-full px-2.5 py-1 text-xs font-bold uppercase"
        style={{ background: FEED_COLORS.live }}
      >
        <span className="size-1.5 animate-pulse rounded-full bg-white" aria-hidden />
        Live
      </span>
    </header>
  );
}

/** A screen with one message in the middle: errors, the spinner and the wrap. */
export function FeedNotice({ title, lines = [], busy = false }: { title?: string; lines?: string[]; busy?: boolean }) {
  return (
    <FeedFrame>
      <div className="flex min-h-dvh flex-col items-center justify-center gap-2 p-6 text-center">
        {busy ? (
          <span
            role="status"
            aria-label="Loading live feed"
            className="size-8 animate-spin rounded-full border-2"
            style={{ borderColor: FEED_COLORS.line, borderTopColor: FEED_COLORS.text }}
          />
        ) : null}
        {title ? <h1 className="text-2xl font-semibold">{title}</h1> : null}
        {lines.map((line) => (
          <p key={line} className="text-sm" style={{ color: FEED_COLORS.secondary }}>
            {line}
          </p>
        ))}
      </div>
    </FeedFrame>
  );
}
