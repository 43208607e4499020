import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { usePopoverCollapse } = await import("../usePopoverCollapse");
const { beginPopoverBusy, endPopoverBusy, popoverBusyAtom, popoverExpandedAtom, resetPopoverState } = await import("../popoverState");

describe("usePopoverCollapse", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    resetPopoverState();
    popoverExpandedAtom.set(true);
  });
  afterEach(() => vi.useRealTimers());

  it("folds the popover 250 ms after the pointer leaves, not if it comes back", () => {
    const { result } = renderHook(() => usePopoverCollapse());
    act(() => {
      result.current.onPointerEnter();
      result.current.onPointerLeave();
      vi.advanceTimersByTime(200);
      result.current.onPointerEnter();
      vi.advanceTimersByTime(100);
    });
    expect(popoverExpandedAtom.get()).toBe(true);
    act(() => {
      result.current.onPointerLeave();
      vi.advanceTimersByTime(250);
    });
    expect(popoverExpandedAtom.get()).toBe(false);
  });

  it("waits for a drag that left the popover to end, then folds 250 ms later", () => {
    const { result } = renderHook(() => usePopoverCollapse());
    act(() => {
      result.current.onPointerEnter();
      beginPopoverBusy();
      result.current.onPointerLeave();
      vi.advanceTimersByTime(1000);
    });
    expect(popoverExpandedAtom.get()).toBe(true);
    act(() => {
      endPopoverBusy();
    });
    act(() => {
      vi.advanceTimersByTime(249);
    });
    expect(popoverExpandedAtom.get()).toBe(true);
    act(() => {
      vi.advanceTimersByTime(1);
    });
    expect(popoverExpandedAtom.get()).toBe(false);
  });

  it("never counts the busy gestures below zero", () => {
    endPopoverBusy();
    expect(popoverBusyAtom.get()).toBe(0);
  });
});
