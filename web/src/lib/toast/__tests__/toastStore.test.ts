import { afterEach, beforeEach, expect, it, vi } from "vitest";

import { TOAST_REMOVE_DELAY_MS, dismissToast, getToasts, toast } from "../toastStore";

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.runAllTimers();
  vi.useRealTimers();
});

it("holds one toast: a second replaces the first", () => {
  toast({ title: "Settings saved" });
  const second = toast({ title: "Failed to save settings", variant: "destructive" });
  expect(getToasts().map((item) => item.id)).toEqual([second.id]);
  second.update({ description: "Try again." });
  expect(getToasts()[0]).toMatchObject({ title: "Failed to save settings", description: "Try again.", open: true });
});

it("closes dismissed toasts at once and removes them after the delay", () => {
  toast({ title: "Settings saved" });
  dismissToast();
  expect(getToasts().map((item) => item.open)).toEqual([false]);
  vi.advanceTimersByTime(TOAST_REMOVE_DELAY_MS - 1);
  expect(getToasts()).toHaveLength(1);
  vi.advanceTimersByTime(1);
  expect(getToasts()).toHaveLength(0);
});
