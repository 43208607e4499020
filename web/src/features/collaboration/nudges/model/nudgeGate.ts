// Whether a help offer may be shown now: rare (one a browser session, three an account), never
// over typing, dragging or a fresh success, and never again on a page type the user dismissed.
import type { HelpNudgeRecord } from "./nudgeRecord";

export const SESSION_CAP = 1;
export const LIFETIME_CAP = 3;
const SETTLED_ON_PAGE_MS = 20_000;
const TYPING_QUIET_MS = 3000;
const DRAG_QUIET_MS = 3000;
const SUCCESS_QUIET_MS = 5000;

export interface GateInput {
  now: number;
  nudgeShowing: boolean;
  hasHost: boolean;
  surface: string | null;
  enteredAt: number | null;
  record: HelpNudgeRecord | null;
  sessionShown: number;
  textEntryFocused: boolean;
  lastTypingAt: number | null;
  dragging: boolean;
  lastDragEndAt: number | null;
  lastSuccessAt: number | null;
  assistantBusyOrOpen: boolean;
}

const quiet = (since: number | null, now: number, ms: number) => since === null || now - since >= ms;

export function nudgeGateOpen(input: GateInput): boolean {
  const { now, record } = input;
  return (
    !input.nudgeShowing &&
    input.hasHost &&
    input.surface !== null &&
    input.enteredAt !== null &&
    record !== null &&
    !record.silenced &&
    !record.dismissed_surfaces.includes(input.surface) &&
    input.sessionShown < SESSION_CAP &&
    record.lifetime_shown < LIFETIME_CAP &&
    now - input.enteredAt >= SETTLED_ON_PAGE_MS &&
    !input.textEntryFocused &&
    quiet(input.lastTypingAt, now, TYPING_QUIET_MS) &&
    !input.dragging &&
    quiet(input.lastDragEndAt, now, DRAG_QUIET_MS) &&
    quiet(input.lastSuccessAt, now, SUCCESS_QUIET_MS) &&
    !input.assistantBusyOrOpen
  );
}
