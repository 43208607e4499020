// The sign-up wizard's moves between its seven steps and the launchpad that ends it.
export const WIZARD_STEPS = 7;
// Steps 1 and 2 create and confirm the account; a signed-in user starts at the profile step.
export const FIRST_SIGNED_IN_STEP = 3;

export type WizardView = number | "launchpad";
export type WizardPhase = "resolving" | "wizard" | "app";
export type Persona = "personal" | "work" | "student";
export type Collaborators = "teammates" | "clients" | "nobody";

export function nextView(view: WizardView): WizardView {
  if (view === "launchpad" || view >= WIZARD_STEPS) return "launchpad";
  return view + 1;
}

export function previousView(view: WizardView): WizardView {
  if (view === "launchpad") return WIZARD_STEPS;
  return view > 1 ? view - 1 : 1;
}

// A stored step resumes within the signed-in steps, whatever was stored.
export function resumeView(step: number): number {
  return Math.min(WIZARD_STEPS, Math.max(FIRST_SIGNED_IN_STEP, step));
}
