// Where a live feed's day stands: its progress, the shot being shot or set up, the block running
// or waiting, and what comes next. Pure: the items in, the state out; timers read it with a clock.
import { eventKindLabel } from "@/features/schedule/model/eventKinds";

import type { SetViewBlock, SetViewItem, SetViewShot } from "./setViewItems";
import { blockLengthText, shotTitle } from "./setViewText";

export const WRAP_LABEL = "That's a wrap";
export const WRAP_DETAIL = "End of shoot day";

export interface FeedProgress {
  shotsComplete: number;
  totalShots: number;
  percentage: number;
}

export interface ShotCardData {
  shotId: string;
  shotName: string;
  shotNumber: number;
  totalShots: number;
  shotDescription: string;
  shotStatus: "Rolling" | "On Deck";
  camera: string;
  lens: string;
  movement: string;
  shotTypes: string[];
  sceneName: string;
  /** The shot's start while rolling; otherwise the day's latest completion, if any. */
  startedAt: string | null;
}

export interface UpNextCard {
  label: string;
  detail: string;
  isWrap: boolean;
}

export interface FeedDayState {
  progress: FeedProgress;
  currentShot: ShotCardData | null;
  currentBlock: SetViewBlock | null;
  /** A block waiting before the shot on deck: the page shows it instead of that shot. */
  blockFirst: boolean;
  upNext: UpNextCard;
  allComplete: boolean;
  /** Whether any shot or block has left "not started". */
  anyStarted: boolean;
}

const WRAP_CARD: UpNextCard = { label: WRAP_LABEL, detail: WRAP_DETAIL, isWrap: true };

function latest(times: readonly (string | null)[]): string | null {
  let best: string | null = null;
  for (const time of times) if (time && (!best || Date.parse(time) > Date.parse(best))) best = time;
  return best;
}

/** A block's own label, else the name of its kind. */
export const blockName = (block: Pick<SetViewBlock, "label" | "originalType">) => block.label || eventKindLabel(block.originalType);

const isBlock = (item: SetViewItem | undefined): item is { type: "block"; block: SetViewBlock } => item?.type === "block";

export function feedDayState(items: readonly SetViewItem[], shots: readonly SetViewShot[]): FeedDayState {
  const shotsComplete = shots.filter((shot) => shot.execution_status === "completed").length;
  const totalShots = shots.length;
  const progress = { shotsComplete, totalShots, percentage: totalShots > 0 ? Math.round((shotsComplete / totalShots) * 100) : 0 };
  const placeOf = (shot: SetViewShot) => shots.indexOf(shot) + 1;
  const shotUp = (shot: SetViewShot): UpNextCard => ({
    label: shotTitle(shot.shot_number, placeOf(shot)),
    detail: shot.description ?? "",
    isWrap: false,
  });
  const itemUp = (item: SetViewItem): UpNextCard =>
    item.type === "shot"
      ? shotUp(item.shot)
      : { label: blockName(item.block), detail: blockLengthText(item.block.durationMinutes), isWrap: false };

  const rolling = shots.find((shot) => shot.execution_status === "in_progress");
  const current = rolling ?? shots.find((shot) => shot.execution_status === "not_started");
  const running = items.find((item) => isBlock(item) && item.block.status === "in_progress");
  const at = current ? items.findIndex((item) => item.type === "shot" && item.shot === current) : -1;
  const before = at > 0 ? items[at - 1] : undefined;
  const waiting = !running && current && !rolling && isBlock(before) && before.block.status === "not_started" ? before : undefined;

  const anyStarted =
    items.some((item) => isBlock(item) && item.block.status !== "not_started") ||
    shots.some((shot) => shot.execution_status !== "not_started");
  const completions = [
    ...shots.filter((shot) => shot.execution_status === "completed").map((shot) => shot.completed_at),
    ...items.flatMap((item) => (isBlock(item) && item.block.status === "completed" ? [item.block.completedAt] : [])),
  ];
  const currentShot: ShotCardData | null = current
    ? {
        shotId: current.shot_id,
        shotName: shotTitle(current.shot_number, placeOf(current)),
        shotNumber: placeOf(current),
        totalShots,
        shotDescription: current.description ?? "",
        shotStatus: rolling ? "Rolling" : "On Deck",
        camera: current.camera ?? "",
        lens: current.lens ?? "",
        movement: current.movement ?? "",
        shotTypes: [current.type, current.angle].filter((value): value is string => Boolean(value)),
        sceneName: current.scene_name ?? "",
        startedAt: rolling ? current.started_at : latest(completions),
      }
    : null;

  let upNext: UpNextCard = WRAP_CARD;
  const after = (item: SetViewItem) => items.slice(items.indexOf(item) + 1);
  if (running) {
    const next = after(running).find((item) => item.type === "shot" && item.shot.execution_status !== "completed");
    if (next) upNext = itemUp(next);
  } else if (waiting) {
    const next = after(waiting).find((item) => item.type === "block" || item.shot.execution_status !== "completed");
    if (next) upNext = itemUp(next);
  } else if (current && at >= 0) {
    const next = isBlock(before) && before.block.status === "not_started" ? before : items[at + 1];
    if (next) upNext = itemUp(next);
  } else if (current) {
    const next = shots[shots.indexOf(current) + 1];
    if (next) upNext = shotUp(next);
  }

  return {
    progress,
    currentShot,
    currentBlock: (running ?? waiting)?.type === "block" ? ((running ?? waiting) as { block: SetViewBlock }).block : null,
    blockFirst: waiting !== undefined,
    upNext,
    allComplete: totalShots > 0 && shotsComplete === totalShots,
    anyStarted,
  };
}
