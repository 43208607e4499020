import { describe, expect, it } from "vitest";

import { autoVersionDue } from "../autoVersion";

const text = (length: number) => "x".repeat(length);

describe("automatic versions", () => {
  it.each<[string, string | null, string, boolean]>([
    ["a 600-character paste into a long script", text(2_000), text(2_600), true],
    ["a 500-character cut", text(2_000), text(1_500), true],
    ["one more typed character", text(2_599), text(2_600), false],
    ["a change just under the threshold", text(2_000), text(2_499), false],
    ["a paste into a script of 100 characters or fewer", text(100), text(900), false],
    ["the first text the panel sees", null, text(2_000), false],
    ["an emptied script", text(2_000), "", false],
    ["text arriving in an empty script", "", text(2_000), false],
  ])("%s: %s", (_name, previous, next, due) => {
    expect(autoVersionDue(previous, next)).toBe(due);
  });
});
