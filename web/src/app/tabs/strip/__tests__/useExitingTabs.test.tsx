import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { TAB_EXIT_MS, useExitingTabs } from "../useExitingTabs";

const tabs = (...keys: string[]) => keys.map((key) => ({ key, node: key }));
const view = (shown: { key: string; exiting: boolean }[]) => shown.map((tab) => (tab.exiting ? `(${tab.key})` : tab.key));

describe("exiting tabs", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("keeps a closed tab at its place for its exit, then lets it go", () => {
    const { result, rerender } = renderHook(({ current }) => useExitingTabs(current, true), {
      initialProps: { current: tabs("a", "b", "c") },
    });
    rerender({ current: tabs("a", "c") });
    expect(view(result.current)).toEqual(["a", "(b)", "c"]);
    act(() => vi.advanceTimersByTime(TAB_EXIT_MS));
    expect(view(result.current)).toEqual(["a", "c"]);
  });

  it("brings a tab that returns during its exit back at once", () => {
    const { result, rerender } = renderHook(({ current }) => useExitingTabs(current, true), { initialProps: { current: tabs("a", "b") } });
    rerender({ current: tabs("a") });
    rerender({ current: tabs("a", "b") });
    expect(view(result.current)).toEqual(["a", "b"]);
    act(() => vi.advanceTimersByTime(TAB_EXIT_MS));
    expect(view(result.current)).toEqual(["a", "b"]);
  });

  it("removes tabs at once with reduced motion", () => {
    const { result, rerender } = renderHook(({ current }) => useExitingTabs(current, false), { initialProps: { current: tabs("a", "b") } });
    rerender({ current: tabs("a") });
    expect(view(result.current)).toEqual(["a"]);
  });
});
