// The message the phone's live activity receives for a feed: everything its widget draws.
import type { FeedDayState } from "./liveFeedProgress";
import type { WidgetState } from "./liveWidgetState";

export interface LiveActivityPayload {
  feedId: string;
  shootDayId: string;
  projectId: string;
  projectName: string;
  token: string;
  shotName: string;
  shotNumber: number;
  totalShots: number;
  sceneSlug: string;
  shotDescription: string;
  cameraBody: string;
  lens: string;
  movement: string;
  shotTypes: string[];
  shotsComplete: number;
  dayNumber: number;
  shootDate: string;
  upNextLabel: string;
  upNextDetail: string;
  widgetMode: string;
  timerDirection: "up" | "down";
  timerColor: "white" | "green" | "red";
  primaryLabel: string;
  blockDescription: string | null;
  startedAt: string | null;
  blockDurationSeconds: number;
  timerStartDate: string;
  timerEndDate: string;
  shotStatus?: string;
  elapsedSeconds?: number;
}

export interface ActivityContext {
  feedId: string;
  shootDayId: string;
  projectId: string;
  projectName: string;
  token: string;
  shootDate: string;
}

const NO_START = "0001-01-01T00:00:00Z";
const NO_END = "4001-01-01T00:00:00Z";

export function liveActivityPayload(context: ActivityContext, day: FeedDayState, widget: WidgetState, nowMs: number): LiveActivityPayload {
  const shot = day.currentShot;
  const block = day.currentBlock;
  const blockMode =
    block !== null && widget.mode !== "shooting" && widget.mode !== "setting_up" && widget.mode !== "wrap" && widget.mode !== "standby";
  let timerStartDate = NO_START;
  let timerEndDate = NO_END;
  if (blockMode && block.startedAt) {
    const start = Date.parse(block.startedAt);
    timerStartDate = new Date(start).toISOString();
    timerEndDate = new Date(start + block.durationMinutes * 60_000).toISOString();
  } else if (widget.mode === "shooting" || widget.mode === "setting_up") {
    timerStartDate = shot?.startedAt ? new Date(Date.parse(shot.startedAt)).toISOString() : new Date(nowMs).toISOString();
  }
  return {
    ...context,
    shotName: shot?.shotName ?? "",
    shotNumber: shot?.shotNumber ?? 0,
    totalShots: day.progress.totalShots,
    sceneSlug: shot?.sceneName ?? "",
    shotDescription: shot?.shotDescription ?? "",
    cameraBody: shot?.camera ?? "",
    lens: shot?.lens ?? "",
    movement: shot?.movement ?? "",
    shotTypes: shot?.shotTypes ?? [],
    shotsComplete: day.progress.shotsComplete,
    dayNumber: 1,
    upNextLabel: day.upNext.label,
    upNextDetail: day.upNext.detail,
    widgetMode: widget.mode,
    timerDirection: widget.timerDirection,
    timerColor: widget.timerColor,
    primaryLabel: widget.primaryLabel,
    blockDescription: widget.description || null,
    startedAt: blockMode ? (block.startedAt ?? null) : (shot?.startedAt ?? null),
    blockDurationSeconds: blockMode ? block.durationMinutes * 60 : 0,
    timerStartDate,
    timerEndDate,
  };
}
