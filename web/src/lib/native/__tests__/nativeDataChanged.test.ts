import { afterEach, beforeEach, expect, it, vi } from "vitest";

import { notifyNativeDataChanged } from "../nativeDataChanged";
import { installNativeHost, removeNativeHost } from "@/test/nativeHost";

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  removeNativeHost();
});

it("tells the native host once, 500 ms after the last of a burst of writes", () => {
  const posted = installNativeHost();
  for (let i = 0; i < 3; i += 1) {
    notifyNativeDataChanged();
    vi.advanceTimersByTime(200);
  }
  expect(posted).not.toHaveBeenCalled();
  vi.advanceTimersByTime(299);
  expect(posted).not.toHaveBeenCalled();
  vi.advanceTimersByTime(1);
  expect(posted.mock.calls).toEqual([[{ type: "entity-data-changed" }]]);
});

it("says nothing outside the native host", () => {
  notifyNativeDataChanged();
  vi.advanceTimersByTime(1_000);
  expect(vi.getTimerCount()).toBe(0);
});
