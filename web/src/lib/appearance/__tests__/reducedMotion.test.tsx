import { act, cleanup, render, renderHook } from "@testing-library/react";
import { useReducedMotionConfig } from "motion/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { setReducedMotionCache } from "../appearanceCache";
import { MotionPreferenceProvider, ReducedMotionAttribute, useReducedMotionPreference } from "../reducedMotion";

const settings = vi.hoisted(() => ({ current: { reduced_motion: false } }));
vi.mock("../../preferences/userSettings", () => ({ useUserSettings: () => ({ settings: settings.current, isLoading: false }) }));

const root = document.documentElement;

beforeEach(() => {
  root.removeAttribute("data-reduced-motion");
  window.localStorage.clear();
  settings.current = { reduced_motion: false };
});
afterEach(cleanup);

function AnimationPolicy() {
  return <output>{String(useReducedMotionConfig())}</output>;
}

describe("reduced motion", () => {
  it.each([
    [true, "true", "true"],
    [false, null, "false"],
  ])("the user's setting %s marks the root with %s and tells the animation library %s", (reduced, attribute, told) => {
    settings.current = { reduced_motion: reduced };
    const { container } = render(
      <MotionPreferenceProvider>
        <ReducedMotionAttribute />
        <AnimationPolicy />
      </MotionPreferenceProvider>,
    );
    expect(root.getAttribute("data-reduced-motion")).toBe(attribute);
    expect(container.querySelector("output")).toHaveTextContent(told);
  });

  it("the synchronous preference follows the root mark and the cache as they change", async () => {
    const { result } = renderHook(() => useReducedMotionPreference());
    expect(result.current).toBe(false);

    act(() => root.setAttribute("data-reduced-motion", "true"));
    await vi.waitFor(() => expect(result.current).toBe(true));
    act(() => root.removeAttribute("data-reduced-motion"));
    await vi.waitFor(() => expect(result.current).toBe(false));

    act(() => setReducedMotionCache(true));
    expect(result.current).toBe(true);
    act(() => setReducedMotionCache(false));
    expect(result.current).toBe(false);
  });
});
