import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { useRecentInput } from "../recentInput";

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("useRecentInput", () => {
  it("holds from the start until the quiet time passes, and again after each input", () => {
    const { result } = renderHook(() => useRecentInput(8_000));
    expect(result.current).toBe(true);
    act(() => vi.advanceTimersByTime(7_999));
    expect(result.current).toBe(true);
    act(() => vi.advanceTimersByTime(1));
    expect(result.current).toBe(false);

    for (const input of [new PointerEvent("pointermove"), new KeyboardEvent("keydown", { key: "a" }), new WheelEvent("wheel")]) {
      act(() => window.dispatchEvent(input));
      expect(result.current).toBe(true);
      act(() => vi.advanceTimersByTime(8_000));
      expect(result.current).toBe(false);
    }
  });

  it("an input restarts the quiet time rather than adding to it", () => {
    const { result } = renderHook(() => useRecentInput(8_000));
    act(() => vi.advanceTimersByTime(6_000));
    act(() => window.dispatchEvent(new KeyboardEvent("keydown", { key: "a" })));
    act(() => vi.advanceTimersByTime(6_000));
    expect(result.current).toBe(true);
    act(() => vi.advanceTimersByTime(2_000));
    expect(result.current).toBe(false);
  });

  it("stops listening when it goes", () => {
    const removed = vi.spyOn(window, "removeEventListener");
    const { unmount } = renderHook(() => useRecentInput(8_000));
    unmount();
    expect(removed.mock.calls.map(([type]) => type)).toEqual(["pointermove", "pointerdown", "keydown", "wheel", "touchstart"]);
    expect(vi.getTimerCount()).toBe(0);
  });
});
