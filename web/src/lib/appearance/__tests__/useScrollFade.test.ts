import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { scrollFadeFlags, scrollFadeMask, useScrollFade } from "../useScrollFade";

describe("scrollFadeFlags", () => {
  it.each([
    ["content that fits", { scrollTop: 0, scrollHeight: 200, clientHeight: 200 }, false, false],
    ["one pixel of overflow", { scrollTop: 0, scrollHeight: 201, clientHeight: 200 }, false, false],
    ["at the top", { scrollTop: 0, scrollHeight: 600, clientHeight: 200 }, false, true],
    ["in the middle", { scrollTop: 200, scrollHeight: 600, clientHeight: 200 }, true, true],
    ["at the bottom", { scrollTop: 400, scrollHeight: 600, clientHeight: 200 }, true, false],
    ["within two pixels of the bottom", { scrollTop: 398, scrollHeight: 600, clientHeight: 200 }, true, false],
  ])("%s", (_, metrics, showTop, showBottom) => {
    expect(scrollFadeFlags(metrics)).toEqual({ showTop, showBottom });
  });
});

describe("scrollFadeMask", () => {
  it("is absent without a fade and fades only the flagged edges", () => {
    expect(scrollFadeMask({ showTop: false, showBottom: false }, 24)).toBeUndefined();
    expect(scrollFadeMask({ showTop: false, showBottom: true }, 24)?.maskImage).toBe(
      "linear-gradient(to bottom, #000 0, #000 calc(100% - 24px), transparent 100%)",
    );
    expect(scrollFadeMask({ showTop: true, showBottom: true }, 16)?.maskImage).toBe(
      "linear-gradient(to bottom, transparent 0, #000 16px, #000 calc(100% - 16px), transparent 100%)",
    );
  });
});

describe("useScrollFade", () => {
  afterEach(() => {
    cleanup();
    vi.unstubAllGlobals();
  });

  it("measures on mount and again, once per frame, after scrolling", () => {
    const frames: FrameRequestCallback[] = [];
    vi.stubGlobal("requestAnimationFrame", (callback: FrameRequestCallback) => frames.push(callback));
    vi.stubGlobal("cancelAnimationFrame", () => undefined);
    const list = document.createElement("div");
    Object.defineProperties(list, {
      scrollHeight: { value: 600 },
      clientHeight: { value: 200 },
      scrollTop: { value: 0, writable: true },
    });
    const { result } = renderHook(() => useScrollFade());
    act(() => result.current.ref(list));
    expect(result.current).toMatchObject({ showTop: false, showBottom: true });

    list.scrollTop = 200;
    list.dispatchEvent(new Event("scroll"));
    list.dispatchEvent(new Event("scroll"));
    expect(frames).toHaveLength(1);
    act(() => frames[0]?.(0));
    expect(result.current).toMatchObject({ showTop: true, showBottom: true });
    expect(result.current.style?.maskImage).toContain("transparent 0");
  });
});
