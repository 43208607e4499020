// The phone's live activity: only the native host receives its messages, and a running block's
// message carries the block's own start and end for the widget's timer.
import { afterEach, expect, it, vi } from "vitest";

import { removeNativeHost } from "@/test/nativeHost";

import { liveActivityPayload } from "../../model/liveActivityMessage";
import type { FeedDayState } from "../../model/liveFeedProgress";
import { widgetState } from "../../model/liveWidgetState";
import { liveActivityBridge } from "../liveActivityBridge";

const CONTEXT = { feedId: "f1", shootDayId: "d1", projectId: "p1", projectName: "Night Ferry", token: "t", shootDate: "2031-03-04" };
const LUNCH_AT = "2031-03-04T12:00:00.000Z";
const DAY: FeedDayState = {
  progress: { shotsComplete: 0, totalShots: 2, percentage: 0 },
  currentShot: null,
  currentBlock: {
    id: "event:e1",
    type: "lunch",
    originalType: "lunch",
    label: "Crew lunch",
    durationMinutes: 30,
    status: "in_progress",
    startedAt: LUNCH_AT,
    completedAt: null,
  },
  blockFirst: false,
  upNext: { label: "Shot 1A", detail: "Ferry arrives", isWrap: false },
  allComplete: false,
  anyStarted: true,
};

afterEach(removeNativeHost);

it("does nothing outside the native host", () => {
  const payload = liveActivityPayload(CONTEXT, DAY, widgetState(DAY, "Harbour", Date.parse(LUNCH_AT)), Date.parse(LUNCH_AT));
  expect(liveActivityBridge.startActivity(payload)).toEqual({ supported: false });
  expect(liveActivityBridge.endActivity()).toEqual({ supported: false });
});

it("posts start and end to the host's handler, with the block's timer window", () => {
  const host = vi.fn();
  const live = vi.fn();
  (window as { webkit?: unknown }).webkit = {
    messageHandlers: { reelmarkShell: { postMessage: host }, liveActivity: { postMessage: live } },
  };
  const now = Date.parse(LUNCH_AT) + 60_000;
  const payload = liveActivityPayload(CONTEXT, DAY, widgetState(DAY, "Harbour", now), now);
  expect(liveActivityBridge.startActivity(payload)).toEqual({ supported: true, started: true });
  expect(live).toHaveBeenLastCalledWith(
    expect.objectContaining({
      action: "start",
      widgetMode: "lunch",
      primaryLabel: "Lunch",
      blockDescription: "Back on set in",
      timerDirection: "down",
      blockDurationSeconds: 1800,
      timerStartDate: LUNCH_AT,
      timerEndDate: "2031-03-04T12:30:00.000Z",
      shotNumber: 0,
      shotName: "",
      dayNumber: 1,
      upNextLabel: "Shot 1A",
    }),
  );
  expect(liveActivityBridge.endActivity()).toEqual({ supported: true, ended: true });
  expect(live).toHaveBeenLastCalledWith({ action: "end" });
  expect(host).not.toHaveBeenCalled();
});
