import { act, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { ThemePreferenceProvider } from "@/lib/appearance/ThemePreference";
import { ShellThemeProvider, useShellTheme } from "../ShellTheme";

function systemPrefersDark(dark: boolean) {
  vi.stubGlobal("matchMedia", (query: string) => ({
    matches: query === "(prefers-color-scheme: dark)" ? dark : false,
    media: query,
    addEventListener: () => {},
    removeEventListener: () => {},
  }));
}

const wrapper = ({ children }: { children: ReactNode }) => (
  <ThemePreferenceProvider>
    <ShellThemeProvider>{children}</ShellThemeProvider>
  </ThemePreferenceProvider>
);

afterEach(() => {
  vi.unstubAllGlobals();
  localStorage.clear();
  document.documentElement.className = "";
});

describe("useShellTheme", () => {
  it.each([
    ["light", false, "light"],
    ["dark", false, "dark"],
    ["system", true, "dark"],
    ["system", false, "light"],
  ])("resolves the stored preference %s (system dark: %s) to %s", (stored, dark, expected) => {
    systemPrefersDark(dark);
    localStorage.setItem("reelmark-theme", stored);
    const { result } = renderHook(() => useShellTheme(), { wrapper });
    expect(result.current.theme).toBe(expected);
  });

  it("toggles and sets the theme through the one preference: root class and stored choice follow", () => {
    systemPrefersDark(true);
    const { result } = renderHook(() => useShellTheme(), { wrapper });
    expect(result.current.theme).toBe("dark");
    act(() => result.current.toggle());
    expect(result.current.theme).toBe("light");
    expect(document.documentElement.classList.contains("light")).toBe(true);
    expect(document.documentElement.classList.contains("dark")).toBe(false);
    expect(localStorage.getItem("reelmark-theme")).toBe("light");
    act(() => result.current.setTheme("dark"));
    expect(result.current.theme).toBe("dark");
    expect(document.documentElement.classList.contains("dark")).toBe(true);
    expect(localStorage.getItem("reelmark-theme")).toBe("dark");
  });

  it("throws outside its provider", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    expect(() => renderHook(() => useShellTheme())).toThrow("useShellTheme must be used inside <ShellThemeProvider>.");
  });
});
