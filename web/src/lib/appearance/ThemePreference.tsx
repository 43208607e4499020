// The theme preference (light, dark or following the system) and the warm or cold variant:
// applied to the root element at once, cached in the browser and kept in the user's settings.
import { createContext, useCallback, useContext, useEffect, useMemo, useState, useSyncExternalStore, type ReactNode } from "react";

import { useAuth } from "../auth/AuthProvider";
import { isNativeHosted } from "../host/host";
import { supabase } from "../backend/supabase";
import { runFlashGuard, runThemeTransition } from "./themeTransition";
import { fetchUserSettings } from "../preferences/userSettings";

export type ThemeChoice = "light" | "dark" | "system";
export type ThemeVariant = "warm" | "cold";

const THEME_KEY = "reelmark-theme";
const VARIANT_KEY = "reelmark-theme-variant";
const DARK_QUERY = "(prefers-color-scheme: dark)";

interface ThemePreferenceValue {
  theme: "light" | "dark";
  preference: ThemeChoice;
  setThemePreference: (preference: ThemeChoice) => void;
  variant: ThemeVariant;
  setVariant: (variant: ThemeVariant) => void;
  isThemeReady: boolean;
}

const OUTSIDE: ThemePreferenceValue = {
  theme: "light",
  preference: "system",
  setThemePreference: () => undefined,
  variant: "cold",
  setVariant: () => undefined,
  isThemeReady: false,
};

const ThemePreferenceContext = createContext<ThemePreferenceValue>(OUTSIDE);

function stored(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

function store(key: string, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // The choice still applies for this page.
  }
}

const asChoice = (value: unknown): ThemeChoice | null => (value === "light" || value === "dark" || value === "system" ? value : null);
const asVariant = (value: unknown): ThemeVariant | null => (value === "warm" || value === "cold" ? value : null);

function systemList(): MediaQueryList | null {
  return typeof window.matchMedia === "function" ? window.matchMedia(DARK_QUERY) : null;
}

function subscribeSystem(listener: () => void): () => void {
  const list = systemList();
  list?.addEventListener("change", listener);
  return () => list?.removeEventListener("change", listener);
}

const systemDark = () => systemList()?.matches ?? false;

function applyThemeClasses(preference: ThemeChoice): void {
  const dark = preference === "dark" || (preference === "system" && systemDark());
  document.documentElement.classList.toggle("dark", dark);
  document.documentElement.classList.toggle("light", !dark);
}

function writeUserSetting(userId: string | undefined, columns: Record<string, string>): void {
  if (!userId) return;
  void Promise.resolve(
    supabase.from("user_settings").upsert({ ...columns, user_id: userId, updated_at: new Date().toISOString() }, { onConflict: "user_id" }),
  ).catch(() => undefined);
}

export function ThemePreferenceProvider({ children }: { children: ReactNode }) {
  const { user } = useAuth();
  const userId = user?.id;
  const [preference, setPreference] = useState<ThemeChoice>(() => asChoice(stored(THEME_KEY)) ?? "system");
  const [variant, setVariantState] = useState<ThemeVariant>(() => (stored(VARIANT_KEY) === "warm" ? "warm" : "cold"));
  const [isThemeReady, setReady] = useState(false);
  const prefersDark = useSyncExternalStore(subscribeSystem, systemDark, () => false);

  const adoptPreference = useCallback((next: ThemeChoice) => {
    applyThemeClasses(next);
    setPreference(next);
    store(THEME_KEY, next);
  }, []);

  useEffect(() => setReady(true), []);
  useEffect(() => {
    if (preference === "system") applyThemeClasses("system");
  }, [preference, prefersDark]);
  useEffect(() => {
    runFlashGuard();
    document.documentElement.classList.toggle("warm", variant === "warm");
  }, [variant]);

  useEffect(() => {
    if (!userId || isNativeHosted()) return;
    let current = true;
    fetchUserSettings(userId)
      .then((row) => {
        if (!current || !row) return;
        const theme = asChoice(row.theme);
        if (theme) adoptPreference(theme);
        const rowVariant = asVariant(row.theme_variant);
        if (rowVariant) {
          setVariantState(rowVariant);
          store(VARIANT_KEY, rowVariant);
        }
      })
      .catch(() => undefined);
    return () => {
      current = false;
    };
  }, [userId, adoptPreference]);

  const setThemePreference = useCallback(
    (next: ThemeChoice) => {
      runThemeTransition(() => adoptPreference(next));
      writeUserSetting(userId, { theme: next });
    },
    [userId, adoptPreference],
  );

  const setVariant = useCallback(
    (next: ThemeVariant) => {
      runThemeTransition(() => {
        document.documentElement.classList.toggle("warm", next === "warm");
        setVariantState(next);
      });
      store(VARIANT_KEY, next);
      writeUserSetting(userId, { theme_variant: next });
    },
    [userId],
  );

  const value = useMemo<ThemePreferenceValue>(
    () => ({
      theme: preference === "dark" || (preference === "system" && prefersDark) ? "dark" : "light",
      preference,
      setThemePreference,
      variant,
      setVariant,
      isThemeReady,
    }),
    [preference, prefersDark, setThemePreference, variant, setVariant, isThemeReady],
  );
  return <ThemePreferenceContext.Provider value={value}>{children}</ThemePreferenceContext.Provider>;
}

export function useThemePreference(): ThemePreferenceValue {
  return useContext(ThemePreferenceContext);
}
