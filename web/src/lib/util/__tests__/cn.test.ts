import { describe, expect, it } from "vitest";
import { cn } from "../cn";

describe("cn", () => {
  it.each([
    [["a", "", null, undefined, false, "b"], "a b"],
    [["a", { b: true, c: false }, ["d", ["e"]]], "a b d e"],
    [["px-2", "px-4"], "px-4"],
    [["text-sm", "text-caption"], "text-caption"],
    [["text-caption", "text-sm"], "text-sm"],
    [["text-caption", "text-red-500"], "text-caption text-red-500"],
    [["tracking-wide", "tracking-overline"], "tracking-overline"],
    [["text-body", "tracking-body"], "text-body tracking-body"],
    [["leading-5", "leading-caption"], "leading-caption"],
    [["text-lg", "text-section", "text-[var(--text-sec)]"], "text-section text-[var(--text-sec)]"],
  ])("%j → %s", (input, expected) => {
    expect(cn(...input)).toBe(expected);
  });
});
