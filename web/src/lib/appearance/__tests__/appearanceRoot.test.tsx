import { act, cleanup, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";

import { readDensityCache, setDensityCache } from "../appearanceCache";
import { ThemePreferenceProvider, useThemePreference, type ThemeChoice, type ThemeVariant } from "../ThemePreference";

const root = document.documentElement;

beforeEach(() => {
  root.className = "";
  root.removeAttribute("data-rk-density");
  window.localStorage.clear();
});
afterEach(cleanup);

describe("density on the root", () => {
  it.each([
    [true, "compact", "compact", true],
    [false, null, "comfortable", false],
  ])("compact %s sets data-rk-density %s and caches %s", (compact, attribute, cached, read) => {
    setDensityCache(true);
    setDensityCache(compact);
    expect(root.getAttribute("data-rk-density")).toBe(attribute);
    expect(window.localStorage.getItem("reelmark-density")).toBe(cached);
    expect(readDensityCache()).toBe(read);
  });
});

describe("theme and temperature on the root", () => {
  let controls: ReturnType<typeof useThemePreference> | null = null;
  function Capture() {
    controls = useThemePreference();
    return null;
  }
  const mount = () =>
    render(
      <ThemePreferenceProvider>
        <Capture />
      </ThemePreferenceProvider>,
    );

  it.each<[ThemeChoice, ThemeVariant, string[]]>([
    ["dark", "cold", ["dark"]],
    ["light", "cold", ["light"]],
    ["dark", "warm", ["dark", "warm"]],
    ["light", "warm", ["light", "warm"]],
  ])("%s %s leaves exactly the classes %j", (theme, variant, classes) => {
    mount();
    act(() => controls?.setThemePreference(theme === "dark" ? "light" : "dark"));
    act(() => controls?.setVariant(variant === "warm" ? "cold" : "warm"));
    act(() => controls?.setThemePreference(theme));
    act(() => controls?.setVariant(variant));
    expect([...root.classList].sort()).toEqual(classes);
    expect(controls?.theme).toBe(theme);
    expect(window.localStorage.getItem("reelmark-theme")).toBe(theme);
    expect(window.localStorage.getItem("reelmark-theme-variant")).toBe(variant);
  });

  it("starts from the cached choice and follows the system without one", () => {
    window.localStorage.setItem("reelmark-theme-variant", "warm");
    mount();
    expect(controls?.preference).toBe("system");
    expect(controls?.variant).toBe("warm");
    expect(root.classList.contains("warm")).toBe(true);
    expect(root.classList.contains("light")).toBe(true);
    expect(root.classList.contains("dark")).toBe(false);
  });
});
