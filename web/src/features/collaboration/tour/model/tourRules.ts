// The tour's rules that do not depend on the page: how a step moves on, where it leads, and what
// completing it completes.
import { REPORTED_VALIDATION_KEYS, TOUR_STEPS, type TourSection, type TourStep } from "./tourSteps";

const REPORTED: ReadonlySet<string> = new Set(REPORTED_VALIDATION_KEYS);

/**
 * "automatic": the step advances 600 ms after its key is reported; "manual": its card offers
 * Next. An interactive step whose key nothing reports is manual, or it would never advance.
 */
export function advanceMode(step: TourStep, reported: ReadonlySet<string> = REPORTED): "automatic" | "manual" {
  return step.mode === "interactive" && step.validation !== undefined && reported.has(step.validation) ? "automatic" : "manual";
}

/** The step's route with the onboarding project filled in; null when it has none or needs a project not yet known. */
export function stepRoute(step: TourStep, projectId: string | null): string | null {
  if (!step.route) return null;
  if (step.route.includes(":id")) return projectId ? step.route.replace(":id", projectId) : null;
  return step.route;
}

/** Whether going to `route` means navigating: another path, or a query the current one lacks. */
export function needsNavigation(route: string, location: { pathname: string; search: string }): boolean {
  const [path, query = ""] = route.split("?");
  if (path !== location.pathname) return true;
  const current = new URLSearchParams(location.search);
  return Array.from(new URLSearchParams(query)).some(([key, value]) => current.get(key) !== value);
}

export interface TourProgress {
  completedSteps: string[];
  completedSections: TourSection[];
}

/**
 * Completing the step at `index`: the progress after it, the section it completed (once only),
 * and the index of the next step (null after the last).
 */
export function completeStep(
  progress: TourProgress,
  index: number,
  steps: readonly TourStep[] = TOUR_STEPS,
): { progress: TourProgress; sectionCompleted: TourSection | null; nextIndex: number | null } {
  const step = steps[index];
  if (!step) throw new Error(`the tour has no step ${index}`);
  const completedSteps = progress.completedSteps.includes(step.id) ? progress.completedSteps : [...progress.completedSteps, step.id];
  const sectionDone =
    !progress.completedSections.includes(step.section) &&
    steps.filter((s) => s.section === step.section).every((s) => completedSteps.includes(s.id));
  return {
    progress: {
      completedSteps,
      completedSections: sectionDone ? [...progress.completedSections, step.section] : progress.completedSections,
    },
    sectionCompleted: sectionDone ? step.section : null,
    nextIndex: index + 1 < steps.length ? index + 1 : null,
  };
}
