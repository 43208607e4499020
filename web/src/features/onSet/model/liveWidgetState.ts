// What the feed's big card shows right now (and what the phone's lock-screen widget mirrors): a
// mode, its labels and a timer, from the day's state and the clock.
import { blockName, WRAP_LABEL, type FeedDayState } from "./liveFeedProgress";
import { WRAP_EVENT_KIND } from "./onSetIds";
import type { SetViewBlock } from "./setViewItems";
import { secondsSince } from "./setViewText";

export type BlockKind = "bump_in" | "crew_call" | "cast_call" | "lunch" | "dinner" | "company_move" | "bump_out" | "est_wrap";
export type WidgetMode = "wrap" | "standby" | "shooting" | "setting_up" | BlockKind | "custom_block";
export type TimerColor = "white" | "green" | "red";

export interface WidgetState {
  mode: WidgetMode;
  primaryLabel: string;
  secondaryLabel: string;
  description: string;
  timerSeconds: number;
  timerDirection: "up" | "down";
  timerColor: TimerColor;
}

export const STANDBY_DETAIL = "Waiting for shoot to start…";
const EM_DASH = "—";
// From this many seconds left down, a running block's timer is red.
const RED_FROM_SECONDS = 60;

const BLOCK_KINDS: Record<BlockKind, { label: string; running: string }> = {
  bump_in: { label: "Bump In", running: "Shooting in" },
  crew_call: { label: "Crew Call", running: "Shooting in" },
  cast_call: { label: "Cast Call", running: "Shooting in" },
  lunch: { label: "Lunch", running: "Back on set in" },
  dinner: { label: "Dinner", running: "Back on set in" },
  company_move: { label: "Company Move", running: "Moving to set in" },
  bump_out: { label: "Bump Out", running: "Wrapping in" },
  est_wrap: { label: "Est. Wrap", running: "Wrapping in" },
};

/** A block's kind on the feed by the kind it was stored with; the wrap event is the estimated wrap. */
export function feedBlockKind(block: Pick<SetViewBlock, "originalType" | "label">): {
  mode: BlockKind | "custom_block";
  label: string;
  running: string;
} {
  const type = block.originalType === WRAP_EVENT_KIND ? "est_wrap" : block.originalType;
  if (Object.hasOwn(BLOCK_KINDS, type)) return { mode: type as BlockKind, ...BLOCK_KINDS[type as BlockKind] };
  return { mode: "custom_block", label: blockName(block), running: "Resuming in" };
}

/** Seconds left of a running block, never below zero. */
export function remainingSeconds(block: Pick<SetViewBlock, "durationMinutes" | "startedAt">, nowMs: number): number {
  return Math.max(0, block.durationMinutes * 60 - secondsSince(block.startedAt, nowMs));
}

export function widgetState(day: FeedDayState, dayLabel: string | null, nowMs: number): WidgetState {
  const idle = { description: "", timerSeconds: 0, timerDirection: "up" as const, timerColor: "white" as const };
  const { currentShot, currentBlock, progress } = day;
  if (day.allComplete) return { ...idle, mode: "wrap", primaryLabel: WRAP_LABEL, secondaryLabel: dayLabel || EM_DASH };
  const rolling = currentShot?.shotStatus === "Rolling";
  if (!day.anyStarted && progress.totalShots > 0) {
    return { ...idle, mode: "standby", primaryLabel: "Standby", secondaryLabel: STANDBY_DETAIL };
  }
  if (currentBlock && currentBlock.status === "not_started" && day.blockFirst) {
    const kind = feedBlockKind(currentBlock);
    return {
      mode: kind.mode,
      primaryLabel: kind.label,
      secondaryLabel: blockName(currentBlock),
      description: currentBlock.durationMinutes > 0 ? `${currentBlock.durationMinutes} min` : "Waiting to start",
      timerSeconds: currentBlock.durationMinutes * 60,
      timerDirection: "down",
      timerColor: "white",
    };
  }
  if (currentBlock && currentBlock.status === "in_progress") {
    const kind = feedBlockKind(currentBlock);
    const left = remainingSeconds(currentBlock, nowMs);
    return {
      mode: kind.mode,
      primaryLabel: kind.label,
      secondaryLabel: blockName(currentBlock),
      description: kind.running,
      timerSeconds: left,
      timerDirection: "down",
      timerColor: left > RED_FROM_SECONDS ? "green" : "red",
    };
  }
  if (currentShot && rolling) {
    return {
      ...idle,
      mode: "shooting",
      primaryLabel: "Currently shooting",
      secondaryLabel: currentShot.shotName,
      timerSeconds: secondsSince(currentShot.startedAt, nowMs),
      timerColor: "green",
    };
  }
  if (currentShot) return { ...idle, mode: "setting_up", primaryLabel: "Setting up", secondaryLabel: currentShot.shotName };
  return {
    ...idle,
    mode: "wrap",
    primaryLabel: progress.totalShots > 0 ? WRAP_LABEL : "No shots scheduled",
    secondaryLabel: dayLabel || EM_DASH,
  };
}

/** "MM:SS", the minutes padded to two digits and never capped. */
export function formatTimer(seconds: number): string {
  const whole = Math.max(0, Math.floor(seconds));
  return `${String(Math.floor(whole / 60)).padStart(2, "0")}:${String(whole % 60).padStart(2, "0")}`;
}
