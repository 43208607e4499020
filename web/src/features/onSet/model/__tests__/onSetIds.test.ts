import { describe, expect, it } from "vitest";

import { resolveDayTimeline } from "@/features/schedule/model/dayTimeline";
import { blockKindOf, blockStatusOf, eventBlockId, onSetBlockType, scheduleItemBlockId, shotListStatusFor } from "../onSetIds";

describe("block ids", () => {
  it("names a timeline event by the timeline's own entry key", () => {
    const timeline = resolveDayTimeline({
      dayCallTime: "07:00",
      strips: [],
      events: [{ id: "e1", kind: "lunch", label: "Lunch", duration_minutes: 30, order_index: 0 }],
      dayShots: [],
      assignments: [],
    });
    expect(timeline.entries[0]?.key).toBe(eventBlockId("e1"));
  });

  it.each([
    ["item-7", "item-7"],
    [42, "42"],
    [undefined, ""],
    [null, ""],
    [{}, ""],
  ])("keys the call-sheet item id %j as %j", (id, expected) => {
    expect(scheduleItemBlockId(id)).toBe(expected);
  });
});

describe("block kinds", () => {
  it.each([
    ["lunch", "lunch", "lunch"],
    ["company_move", "company_move", "company_move"],
    ["dinner", "dinner", "custom"],
    ["wrap", "wrap", "custom"],
    ["est_wrap", "wrap", "custom"],
    ["", "custom", "custom"],
    [null, "custom", "custom"],
  ])("stores %j as kind %j and treats it as %j", (kind, stored, type) => {
    expect(blockKindOf(kind)).toBe(stored);
    expect(onSetBlockType(kind)).toBe(type);
  });

  it.each([
    ["in_progress", "in_progress"],
    ["completed", "completed"],
    ["hold", "not_started"],
    [undefined, "not_started"],
  ])("reads block status %j as %j", (value, expected) => {
    expect(blockStatusOf(value)).toBe(expected);
  });
});

describe("the shot list's status after a change on set", () => {
  it.each([
    ["in_progress", "in-progress"],
    ["completed", "completed"],
    ["hold", null],
    ["skipped", null],
    ["not_started", null],
  ] as const)("%s writes %j", (status, expected) => {
    expect(shotListStatusFor(status)).toBe(expected);
  });
});
