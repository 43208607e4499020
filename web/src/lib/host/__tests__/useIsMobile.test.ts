import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { hostNatively, installLayoutShims, resizeWindow } from "@/test/viewport";
import { isMobileViewport, useIsMobile } from "../useIsMobile";

beforeEach(installLayoutShims);
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe("isMobileViewport", () => {
  it.each([
    ["767 px wide in a browser", 767, 900, false, true],
    ["768 px wide in a browser", 768, 900, false, false],
    ["a landscape phone in a browser", 900, 400, false, false],
    ["a landscape phone in the native host", 900, 400, true, true],
    ["a tablet in the native host", 1024, 800, true, false],
  ])("%s", (_, width, height, native, expected) => {
    if (native) hostNatively();
    resizeWindow(width, height);
    expect(isMobileViewport()).toBe(expected);
  });
});

describe("useIsMobile", () => {
  it("follows the window across the breakpoint", () => {
    resizeWindow(1024, 800);
    const { result } = renderHook(() => useIsMobile());
    expect(result.current).toBe(false);
    act(() => resizeWindow(767));
    expect(result.current).toBe(true);
    act(() => resizeWindow(768));
    expect(result.current).toBe(false);
  });

  it("in the native host also follows the height", () => {
    hostNatively();
    resizeWindow(900, 1000);
    const { result } = renderHook(() => useIsMobile());
    expect(result.current).toBe(false);
    // Turning a tablet-sized window to a short landscape one changes only the height.
    act(() => resizeWindow(900, 400));
    expect(result.current).toBe(true);
  });
});
