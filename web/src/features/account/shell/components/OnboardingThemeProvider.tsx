// The frame's accent and appearance, held in page memory only; the look step is the one place
// that changes them.
import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from "react";

import { runThemeTransition } from "@/lib/appearance/themeTransition";
import {
  ONBOARDING_GRADIENTS,
  ONBOARDING_THEMES,
  type GradientColors,
  type OnboardingAccent,
  type OnboardingAppearance,
  type OnboardingPalette,
} from "../model/onboardingTheme";

export type OnboardingThemeValue = {
  accent: OnboardingAccent;
  appearance: OnboardingAppearance;
  setAccent: (accent: OnboardingAccent) => void;
  setAppearance: (appearance: OnboardingAppearance) => void;
  palette: OnboardingPalette;
  gradient: GradientColors;
};

const OUTSIDE_PROVIDER: OnboardingThemeValue = {
  accent: "warm",
  appearance: "dark",
  setAccent: () => {},
  setAppearance: () => {},
  palette: ONBOARDING_THEMES.dark.warm,
  gradient: ONBOARDING_GRADIENTS.dark.warm,
};

const OnboardingThemeContext = createContext<OnboardingThemeValue | null>(null);

export function OnboardingThemeProvider({ children }: { children: ReactNode }) {
  const [accent, setAccentState] = useState<OnboardingAccent>("warm");
  const [appearance, setAppearanceState] = useState<OnboardingAppearance>("dark");

  const setAccent = useCallback(
    (next: OnboardingAccent) => {
      if (next !== accent) runThemeTransition(() => setAccentState(next));
    },
    [accent],
  );
  const setAppearance = useCallback(
    (next: OnboardingAppearance) => {
      if (next !== appearance) runThemeTransition(() => setAppearanceState(next));
    },
    [appearance],
  );

  const value = useMemo<OnboardingThemeValue>(
    () => ({
      accent,
      appearance,
      setAccent,
      setAppearance,
      palette: ONBOARDING_THEMES[appearance][accent],
      gradient: ONBOARDING_GRADIENTS[appearance][accent],
    }),
    [accent, appearance, setAccent, setAppearance],
  );
  return <OnboardingThemeContext.Provider value={value}>{children}</OnboardingThemeContext.Provider>;
}

export function useOnboardingTheme(): OnboardingThemeValue {
  return useContext(OnboardingThemeContext) ?? OUTSIDE_PROVIDER;
}
