import { describe, expect, it } from "vitest";

import { makeFeedToken, shortFeedLink } from "../feedLink";
import { feedItems } from "../liveFeedItems";
import { feedDayState } from "../liveFeedProgress";
import { readSnapshot, type FeedSnapshot } from "../liveFeedSnapshot";
import { formatTimer, widgetState } from "../liveWidgetState";

const DAY = "day-1";
const NOW = Date.parse("2031-03-04T12:00:00Z");
const minutesAgo = (minutes: number) => new Date(NOW - minutes * 60_000).toISOString();

const shot = (id: string, scene = "sc1") => ({
  id,
  shot_number: id.toUpperCase(),
  description: `About ${id}`,
  type: "Wide",
  angle: "Eye level",
  movement: "Static",
  camera: "A",
  lens: "35mm",
  duration: null,
  shotlist_scene_id: scene,
  position: 0,
});

// A timeline day: its events and strips in one order, a strip's shots in row order.
function timelineDay(plan: ({ event: string; kind: string; minutes: number } | { strip: string; shots: string[] })[]): FeedSnapshot {
  const snapshot = readSnapshot({
    feed: { id: "f1", status: "active", shoot_day_id: DAY, project_id: "p1", shoot_days: { date: "2031-03-04", label: "Harbour" } },
    shots: [],
    scenes: [],
    shoot_day_shots: [],
    shoot_day_scenes: [],
    shoot_day_events: [],
  }) as FeedSnapshot;
  plan.forEach((entry, order) => {
    if ("event" in entry) {
      snapshot.shoot_day_events.push({ id: entry.event, kind: entry.kind, label: "", duration_minutes: entry.minutes, order_index: order });
      return;
    }
    snapshot.scenes.push({ id: entry.strip, name: entry.strip.toUpperCase() });
    snapshot.shoot_day_scenes.push({ shoot_day_id: DAY, scene_id: entry.strip, order_index: order, duration_override: null });
    for (const id of entry.shots) {
      snapshot.shots.push(shot(id, entry.strip));
      snapshot.shoot_day_shots.push({
        id: `row-${id}`,
        shot_id: id,
        position: snapshot.shoot_day_shots.length,
        call_time_override: null,
        duration_override: 10,
      });
    }
  });
  return snapshot;
}

function withProgress(
  snapshot: FeedSnapshot,
  shots: Record<string, [string, number?, number?]>,
  blocks: Record<string, [string, number?]> = {},
) {
  snapshot.shot_execution_state = Object.entries(shots).map(([shot_id, [status, started, completed]]) => ({
    shot_id,
    execution_status: status as never,
    started_at: started === undefined ? null : minutesAgo(started),
    completed_at: completed === undefined ? null : minutesAgo(completed),
  }));
  snapshot.schedule_block_state = Object.entries(blocks).map(([id, [status, started]]) => ({
    block_id: `event:${id}`,
    status: status as never,
    started_at: started === undefined ? null : minutesAgo(started),
    completed_at: status === "completed" ? minutesAgo(0) : null,
  }));
  return snapshot;
}

function stateOf(snapshot: FeedSnapshot) {
  const { items, shots } = feedItems(snapshot);
  const day = feedDayState(items, shots);
  return { day, widget: widgetState(day, "Harbour", NOW) };
}

const LUNCH_FIRST = () =>
  timelineDay([
    { event: "lunch", kind: "lunch", minutes: 30 },
    { strip: "sc1", shots: ["a", "b"] },
  ]);
const MOVE_BETWEEN = (minutes: number) =>
  timelineDay([
    { strip: "sc1", shots: ["a"] },
    { event: "move", kind: "company_move", minutes },
    { strip: "sc2", shots: ["b"] },
  ]);

describe("the live feed's card", () => {
  it.each([
    [
      "a day that starts with lunch and has not begun",
      withProgress(LUNCH_FIRST(), {}),
      ["standby", "Standby", "Waiting for shoot to start…", "", 0, "white"],
    ],
    [
      "lunch started 10 minutes ago",
      withProgress(LUNCH_FIRST(), {}, { lunch: ["in_progress", 10] }),
      ["lunch", "Lunch", "", "Back on set in", 1200, "green"],
    ],
    [
      "lunch with 30 seconds left",
      withProgress(LUNCH_FIRST(), {}, { lunch: ["in_progress", 29.5] }),
      ["lunch", "Lunch", "", "Back on set in", 30, "red"],
    ],
    ["lunch overrun", withProgress(LUNCH_FIRST(), {}, { lunch: ["in_progress", 45] }), ["lunch", "Lunch", "", "Back on set in", 0, "red"]],
    [
      "a company move waiting after the first shot",
      withProgress(MOVE_BETWEEN(20), { a: ["completed", 30, 5] }),
      ["company_move", "Company Move", "", "20 min", 1200, "white"],
    ],
    [
      "a 0-minute move waiting",
      withProgress(MOVE_BETWEEN(0), { a: ["completed", 30, 5] }),
      ["company_move", "Company Move", "", "Waiting to start", 0, "white"],
    ],
    [
      "a shot rolling for 90 seconds",
      withProgress(MOVE_BETWEEN(20), { a: ["in_progress", 1.5] }),
      ["shooting", "Currently shooting", "Shot A", "", 90, "green"],
    ],
    [
      "a shot on deck after a held one",
      withProgress(LUNCH_FIRST(), { a: ["hold", 3] }, { lunch: ["completed", 40] }),
      ["setting_up", "Setting up", "Shot B", "", 0, "white"],
    ],
    [
      "every shot done",
      withProgress(MOVE_BETWEEN(20), { a: ["completed", 60, 50], b: ["completed", 20, 10] }),
      ["wrap", "That's a wrap", "Harbour", "", 0, "white"],
    ],
    [
      "a day without shots",
      timelineDay([{ event: "lunch", kind: "dinner", minutes: 0 }]),
      ["wrap", "No shots scheduled", "Harbour", "", 0, "white"],
    ],
  ])("%s", (_, snapshot, [mode, primary, secondary, description, seconds, colour]) => {
    const { widget } = stateOf(snapshot);
    expect(widget.mode).toBe(mode);
    expect(widget.primaryLabel).toBe(primary);
    if (secondary) expect(widget.secondaryLabel).toBe(secondary);
    expect(widget.description).toBe(description);
    expect(widget.timerSeconds).toBe(seconds);
    expect(widget.timerColor).toBe(colour);
  });

  it.each([
    ["lunch running: the first shot after it", withProgress(LUNCH_FIRST(), {}, { lunch: ["in_progress", 1] }), ["Shot A", "About a"]],
    ["a move waiting: the shot behind it", withProgress(MOVE_BETWEEN(20), { a: ["completed", 30, 5] }), ["Shot B", "About b"]],
    ["the first shot rolling: the move after it", withProgress(MOVE_BETWEEN(0), { a: ["in_progress", 1] }), ["Company Move", "Break"]],
    [
      "the last shot rolling: the wrap",
      withProgress(MOVE_BETWEEN(20), { a: ["completed", 30, 20], b: ["in_progress", 1] }, { move: ["completed", 15] }),
      ["That's a wrap", "End of shoot day"],
    ],
  ])("up next with %s", (_, snapshot, [label, detail]) => {
    const { upNext } = stateOf(snapshot).day;
    expect([upNext.label, upNext.detail]).toEqual([label, detail]);
  });

  it("follows the call sheet's schedule when the day has no timeline, with the item ids as block ids", () => {
    const snapshot = readSnapshot({
      feed: { id: "f1", status: "active", shoot_day_id: DAY, project_id: "p1" },
      shots: [shot("a"), shot("b"), shot("c", "sc2")],
      scenes: [{ id: "sc1", name: "HARBOUR" }],
      schedule_meta: {
        draft: {
          schedule: [
            { id: "s1", type: "scene", sceneId: "sc1", label: "HARBOUR", durationMinutes: 60 },
            { id: "m1", type: "lunch", label: "Hot lunch", durationMinutes: 45 },
            { id: "s2", type: "scene", shotId: "c", label: "PIER", durationMinutes: 10 },
          ],
          sceneShotOrder: { s1: ["b", "a"] },
          selectedSceneIds: [],
        },
        published: null,
      },
      schedule_block_state: [{ block_id: "m1", status: "in_progress", started_at: minutesAgo(5), completed_at: null }],
    }) as FeedSnapshot;
    const { items, shots } = feedItems(snapshot);
    expect(items.map((item) => (item.type === "shot" ? item.shot.shot_id : item.block.id))).toEqual(["b", "a", "m1", "c"]);
    expect(shots.map((s) => s.shoot_day_shot_id)).toEqual([`callsheet-${DAY}-b`, `callsheet-${DAY}-a`, `callsheet-${DAY}-c`]);
    const { widget, day } = stateOf(snapshot);
    expect([widget.mode, widget.secondaryLabel, widget.timerSeconds]).toEqual(["lunch", "Hot lunch", 40 * 60]);
    expect(day.upNext.label).toBe("Shot C");
  });

  it("progress counts completed shots and rounds the share", () => {
    const { day } = stateOf(withProgress(timelineDay([{ strip: "sc1", shots: ["a", "b", "c"] }]), { a: ["completed", 9, 8] }));
    expect(day.progress).toEqual({ shotsComplete: 1, totalShots: 3, percentage: 33 });
  });
});

describe("feed texts and tokens", () => {
  it.each([
    [0, "00:00"],
    [59, "00:59"],
    [3900, "65:00"],
    [-4, "00:00"],
  ])("formats %i seconds as %s", (seconds, text) => {
    expect(formatTimer(seconds)).toBe(text);
  });

  it("makes 48 lower-case hex characters from 24 random bytes and shortens the link to ten", () => {
    const token = makeFeedToken((bytes) => bytes.map((_, i) => i * 11));
    expect(token).toMatch(/^[0-9a-f]{48}$/);
    expect(token.slice(0, 6)).toBe("000b16");
    expect(shortFeedLink("https://app.reelmark.example", token)).toBe("app.reelmark.example/live/000b16212c");
  });

  it.each([
    [null, "empty_snapshot"],
    [{ error: "invalid_feed_token" }, "invalid_feed_token"],
    [{ feed: { status: "active" } }, "empty_snapshot"],
  ])("reads %j as the error %s", (value, error) => {
    expect(readSnapshot(value)).toEqual({ error });
  });
});
