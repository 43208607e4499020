import { afterEach, describe, expect, it, vi } from "vitest";

import { runThemeTransition, waveGeometry } from "../themeTransition";

type Transition = { ready: Promise<void>; finished: Promise<void> };

const root = document.documentElement;

afterEach(() => {
  Reflect.deleteProperty(document, "startViewTransition");
  vi.unstubAllGlobals();
});

function stubViewTransitions() {
  let finish = () => undefined as void;
  let ready = () => undefined as void;
  const start = vi.fn((update: () => void): Transition => {
    update();
    return {
      ready: new Promise<void>((resolve) => (ready = resolve)),
      finished: new Promise<void>((resolve) => (finish = resolve)),
    };
  });
  Object.defineProperty(document, "startViewTransition", { value: start, configurable: true });
  return { start, ready: () => ready(), finish: () => finish() };
}

describe("waveGeometry", () => {
  it.each([
    ["no press yet: the centre", null, { x: 500, y: 300, target: (Math.hypot(500, 300) + 110) * 2.1 }],
    ["a press in a corner", { x: 0, y: 0 }, { x: 0, y: 0, target: (Math.hypot(1000, 600) + 110) * 2.1 }],
  ])("%s", (_label, point, expected) => {
    const wave = waveGeometry(point, 1000, 600);
    expect(wave.x).toBe(expected.x);
    expect(wave.y).toBe(expected.y);
    expect(wave.target).toBeCloseTo(expected.target, 6);
  });
});

describe("runThemeTransition", () => {
  it("applies at once, without transitions, where view transitions are missing", () => {
    const apply = vi.fn();
    runThemeTransition(apply);
    expect(apply).toHaveBeenCalledTimes(1);
    expect(document.head.querySelector("style[data-theme-flash-guard]")).not.toBeNull();
  });

  it("applies at once when the system asks for reduced motion", () => {
    const { start } = stubViewTransitions();
    vi.stubGlobal("matchMedia", (query: string) => ({ matches: query === "(prefers-reduced-motion: reduce)" }));
    const apply = vi.fn();
    runThemeTransition(apply);
    expect(apply).toHaveBeenCalledTimes(1);
    expect(start).not.toHaveBeenCalled();
  });

  it("marks the root while the wave runs and clears every mark afterwards", async () => {
    const transition = stubViewTransitions();
    const apply = vi.fn();
    runThemeTransition(apply);
    expect(apply).toHaveBeenCalledTimes(1);
    expect(root.style.getPropertyValue("--rk-theme-wave-duration")).toBe("520ms");
    expect(root.style.getPropertyValue("--rk-theme-wave-target")).toMatch(/px$/);

    transition.ready();
    await vi.waitFor(() => expect(root.getAttribute("data-rk-theme-vt")).toBe("active"));
    transition.finish();
    await vi.waitFor(() => expect(root.hasAttribute("data-rk-theme-vt")).toBe(false));
    for (const property of ["--rk-theme-wave-duration", "--rk-theme-wave-x", "--rk-theme-wave-y", "--rk-theme-wave-target"]) {
      expect(root.style.getPropertyValue(property)).toBe("");
    }
  });
});
