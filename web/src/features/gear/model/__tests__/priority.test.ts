import { describe, expect, it } from "vitest";

import {
  groupPriorityCounts,
  highPriorityCount,
  nextPriority,
  normalizePriority,
  priorityClasses,
  priorityLabel,
  priorityRank,
} from "../priority";

describe("priority", () => {
  it.each([
    // value, label, rank, next
    ["critical", "Critical", 0, "essential"],
    ["essential", "Essential", 1, "high"],
    ["high", "High-Priority", 2, "medium"],
    ["medium", "Standard", 3, "critical"],
    ["low", "Standard", 3, "critical"],
    [" LOW ", "Standard", 3, "critical"],
    ["urgent", "Urgent", 4, "critical"],
    ["URGENT", "Urgent", 4, "critical"],
    ["", "", 4, "critical"],
  ])("%j reads as %j, ranks %i and cycles to %j", (value, label, rank, next) => {
    expect(priorityLabel(value)).toBe(label);
    expect(priorityRank(value)).toBe(rank);
    expect(nextPriority(value)).toBe(next);
  });

  it("normalises case and the old alias", () => {
    expect(normalizePriority(" Critical ")).toBe("critical");
    expect(normalizePriority("Low")).toBe("medium");
    expect(normalizePriority(null)).toBe("");
  });

  it("tints the high levels and mutes the rest", () => {
    expect(priorityClasses("critical")).toContain("destructive/10");
    expect(priorityClasses("urgent")).toBe(priorityClasses("medium"));
  });

  it("adds counts per normalised level, in rank order", () => {
    const rows = [
      { urgency: "low", count: 2 },
      { urgency: "urgent", count: 1 },
      { urgency: "medium", count: 3 },
      { urgency: "critical", count: 1 },
      { urgency: "High", count: 4 },
    ];
    expect(groupPriorityCounts(rows)).toEqual([
      { value: "critical", label: "Critical", count: 1 },
      { value: "high", label: "High-Priority", count: 4 },
      { value: "medium", label: "Standard", count: 5 },
      { value: "urgent", label: "Urgent", count: 1 },
    ]);
    expect(highPriorityCount(rows)).toBe(5);
  });
});
