// The guided tour's provider. The tour is switched off: the provider reads the user's onboarding
// row and provides the inert context, so no tour runs and every validation report is ignored.
import { createContext, useCallback, useContext, useEffect, type ReactNode } from "react";

import { useOnboarding } from "../data/useOnboarding";
import type { ReportedValidationKey, TourStep } from "../model/tourSteps";

export interface TourContextValue {
  showWelcome: boolean;
  showResume: boolean;
  activeStep: TourStep | null;
  isActive: boolean;
  onboardingProjectId: string | null;
  startTour: () => void;
  skipTour: () => void;
  nextStep: () => void;
  skipStep: () => void;
  endTour: () => void;
  resumeTour: () => void;
  dismissResume: () => void;
  replayTour: () => void;
  markValidation: (key: string) => void;
  setOnboardingProjectId: (id: string) => void;
}

const nothing = () => undefined;
const INERT: TourContextValue = {
  showWelcome: false,
  showResume: false,
  activeStep: null,
  isActive: false,
  onboardingProjectId: null,
  startTour: nothing,
  skipTour: nothing,
  nextStep: nothing,
  skipStep: nothing,
  endTour: nothing,
  resumeTour: nothing,
  dismissResume: nothing,
  replayTour: nothing,
  markValidation: nothing,
  setOnboardingProjectId: nothing,
};

const TourContext = createContext<TourContextValue>(INERT);

export const useTour = () => useContext(TourContext);

export function GuidedTour({ children }: { children: ReactNode }) {
  // The row is read (and cached) so the tour's progress is at hand once it is switched on.
  useOnboarding();
  return <TourContext.Provider value={INERT}>{children}</TourContext.Provider>;
}

/** Reports `key` while the tour's active step waits for it and `condition` holds. */
export function useTourValidationBridge(key: ReportedValidationKey, condition: boolean): void {
  const { isActive, activeStep, markValidation } = useTour();
  useEffect(() => {
    if (isActive && activeStep?.validation === key && condition) markValidation(key);
  }, [isActive, activeStep, key, condition, markValidation]);
}

/** A handler that reports `key` under the same rule, for events. */
export function useTourValidationCallback(key: ReportedValidationKey): () => void {
  const { isActive, activeStep, markValidation } = useTour();
  return useCallback(() => {
    if (isActive && activeStep?.validation === key) markValidation(key);
  }, [isActive, activeStep, key, markValidation]);
}
