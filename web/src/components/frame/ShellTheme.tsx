// The resolved light or dark theme for surfaces that offer a plain light/dark switch; it goes
// through the one theme preference, so the root's classes, the cache and the user's settings
// follow it as they follow the appearance menu.
import { createContext, useContext, useMemo, type ReactNode } from "react";

import { useThemePreference } from "@/lib/appearance/ThemePreference";

export type ShellThemeName = "light" | "dark";

export interface ShellTheme {
  theme: ShellThemeName;
  setTheme: (theme: ShellThemeName) => void;
  toggle: () => void;
}

const ShellThemeContext = createContext<ShellTheme | null>(null);

export function ShellThemeProvider({ children }: { children: ReactNode }) {
  const { theme: resolved, setThemePreference } = useThemePreference();
  const value = useMemo<ShellTheme>(() => {
    const theme: ShellThemeName = resolved === "light" ? "light" : "dark";
    return {
      theme,
      setTheme: setThemePreference,
      toggle: () => setThemePreference(theme === "light" ? "dark" : "light"),
    };
  }, [resolved, setThemePreference]);
  return <ShellThemeContext.Provider value={value}>{children}</ShellThemeContext.Provider>;
}

export function useShellTheme(): ShellTheme {
  const value = useContext(ShellThemeContext);
  if (!value) throw new Error("useShellTheme must be used inside <ShellThemeProvider>.");
  return value;
}
