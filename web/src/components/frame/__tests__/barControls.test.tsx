import { act, render } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { BAR_SLOTS, BarControlsProvider, EMPTY_BAR, copyBar, resetBar, useBarControls, type BarControls } from "../BarControls";

function capture() {
  const seen: { bar: BarControls | null } = { bar: null };
  function Probe() {
    seen.bar = useBarControls();
    return null;
  }
  render(
    <BarControlsProvider>
      <Probe />
    </BarControlsProvider>,
  );
  return () => seen.bar as BarControls;
}

describe("BarControls", () => {
  it("has the eight slots, all empty at first, each with its setter", () => {
    expect(BAR_SLOTS).toEqual([
      "controls",
      "primaryAction",
      "mobileActions",
      "mobileScope",
      "mobileCount",
      "mobileDocTitle",
      "navHidden",
      "signal",
    ]);
    const bar = capture();
    expect(bar()).toMatchObject(EMPTY_BAR);
    act(() => bar().setMobileCount(3));
    act(() => bar().setNavHidden(true));
    act(() => bar().setSignal({ text: "Offline", level: "alert" }));
    expect(bar()).toMatchObject({ mobileCount: 3, navHidden: true, signal: { text: "Offline", level: "alert" } });
  });

  it("keeps its setters and its value while a slot is set to what it holds", () => {
    const bar = capture();
    const first = bar();
    act(() => first.setControls(null));
    expect(bar()).toBe(first);
    act(() => first.setMobileCount(1));
    expect(bar()).not.toBe(first);
    expect(bar().setControls).toBe(first.setControls);
  });

  it("copies every slot from one bar into another and empties them again", () => {
    const bar = capture();
    const from = { ...EMPTY_BAR, controls: "tools", mobileCount: "12", navHidden: true };
    act(() => copyBar(from, bar()));
    expect(bar()).toMatchObject(from);
    act(() => resetBar(bar()));
    expect(bar()).toMatchObject(EMPTY_BAR);
  });
});
