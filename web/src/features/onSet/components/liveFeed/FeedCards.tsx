// The cards of the live page: progress, standby, a block's timer, the shot and what comes next.
import type { ReactNode } from "react";

import type { FeedProgress, ShotCardData, UpNextCard } from "../../model/liveFeedProgress";
import { formatTimer, STANDBY_DETAIL, type WidgetState } from "../../model/liveWidgetState";
import { FEED_COLORS, timerInk } from "./feedLook";

function Card({ children, label }: { children: ReactNode; label?: string }) {
  return (
    <section className="flex flex-col gap-2 rounded-2xl p-5" style={{ background: FEED_COLORS.card }} aria-label={label}>
      {children}
    </section>
  );
}

function Chip({ children, accent = false }: { children: ReactNode; accent?: boolean }) {
  return (
    <span
      className="rounded-full px-2.5 py-1 text-xs"
      style={
        accent
          ? { background: "rgba(167, 139, 250, 0.15)", color: FEED_COLORS.violet }
          : { background: FEED_COLORS.line, color: FEED_COLORS.secondary }
      }
    >
      {children}
    </span>
  );
}

export function ProgressCard({ progress }: { progress: FeedProgress }) {
  return (
    <div className="flex flex-col gap-2" data-rk-live-feed-progress>
      <div className="flex justify-between text-sm">
        <span>
          {progress.shotsComplete} / {progress.totalShots} shots complete
        </span>
        <span style={{ color: FEED_COLORS.secondary }}>{progress.percentage}%</span>
      </div>
      <div className="h-1.5 overflow-hidden rounded-full" style={{ background: FEED_COLORS.line }}>
        <div className="h-full rounded-full" style={{ width: `${progress.percentage}%`, background: FEED_COLORS.green }} />
      </div>
    </div>
  );
}

export function StandbyCard({ projectTitle, dayLabel, totalShots }: { projectTitle: string; dayLabel: string; totalShots: number }) {
  return (
    <Card label="Standby">
      <h2 className="text-3xl font-semibold">Standby</h2>
      <p style={{ color: FEED_COLORS.secondary }}>{STANDBY_DETAIL}</p>
      <div className="flex flex-wrap gap-2 pt-2">
        <Chip>{projectTitle}</Chip>
        {dayLabel ? <Chip>{dayLabel}</Chip> : null}
        <Chip>{totalShots} Shots</Chip>
      </div>
    </Card>
  );
}

export function TimerCard({ widget }: { widget: WidgetState }) {
  return (
    <Card label={widget.primaryLabel}>
      <p className="text-xs font-semibold uppercase tracking-wide" style={{ color: FEED_COLORS.secondary }}>
        {widget.secondaryLabel}
      </p>
      <h2 className="text-3xl font-semibold">{widget.primaryLabel}</h2>
      <p style={{ color: FEED_COLORS.secondary }}>{widget.description}</p>
      <p className="font-mono text-6xl font-bold tabular-nums" style={{ color: timerInk(widget.timerColor) }} data-rk-live-feed-timer>
        {formatTimer(widget.timerSeconds)}
      </p>
    </Card>
  );
}

export function ShotCard({ shot, elapsed }: { shot: ShotCardData; elapsed: number }) {
  const rolling = shot.shotStatus === "Rolling";
  const tone = rolling ? FEED_COLORS.green : FEED_COLORS.amber;
  return (
    <Card label={shot.shotName}>
      <div className="flex items-center justify-between text-xs" style={{ color: FEED_COLORS.secondary }}>
        <span>
          {shot.shotNumber} of {shot.totalShots}
        </span>
        <span
          className="flex items-center gap-1.5 rounded-full px-2.5 py-1 font-semibold"
          style={{ color: tone, background: FEED_COLORS.line }}
        >
          {rolling ? <span className="size-1.5 animate-pulse rounded-full" style={{ background: tone }} aria-hidden /> : null}
          {shot.shotStatus}
        </span>
      </div>
      <h2 className="text-3xl font-semibold">{shot.shotName}</h2>
      {rolling ? (
        <p className="font-mono text-5xl font-bold tabular-nums" style={{ color: FEED_COLORS.green }} data-rk-live-feed-timer>
          {formatTimer(elapsed)}
        </p>
      ) : (
        <p style={{ color: FEED_COLORS.secondary }}>Prepping, next to shoot</p>
      )}
      {shot.shotDescription ? (
        <p className="line-clamp-2" style={{ color: FEED_COLORS.secondary }}>
          {shot.shotDescription}
        </p>
      ) : null}
      <div className="flex flex-wrap gap-2 pt-1">
        {[shot.camera, shot.lens, shot.movement].filter(Boolean).map((value) => (
          <Chip key={value}>{value}</Chip>
        ))}
        {shot.shotTypes.map((value) => (
          <Chip key={`type-${value}`} accent>
            {value}
          </Chip>
        ))}
      </div>
    </Card>
  );
}

export function UpNext({ next }: { next: UpNextCard }) {
  return (
    <Card label="Up next">
      <p className="text-xs font-semibold uppercase tracking-wide" style={{ color: FEED_COLORS.muted }}>
        Up next
      </p>
      <p className="text-lg font-semibold" style={next.isWrap ? { color: FEED_COLORS.green } : undefined}>
        {next.label}
      </p>
      {next.detail ? <p style={{ color: FEED_COLORS.secondary }}>{next.detail}</p> : null}
    </Card>
  );
}
