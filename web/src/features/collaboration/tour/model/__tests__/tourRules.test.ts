import { describe, expect, it } from "vitest";

import { advanceMode, completeStep, needsNavigation, stepRoute } from "../tourRules";
import { TOUR_STEPS, type TourStep } from "../tourSteps";

const step = (fields: Partial<TourStep>): TourStep => ({
  id: "s",
  section: "welcome",
  mode: "interactive",
  title: "",
  body: "",
  ...fields,
});

describe("a step never waits for a report that cannot come", () => {
  it.each([
    ["an informational step", step({ mode: "informational" }), "manual"],
    ["an interactive step whose key is reported", step({ validation: "projectCreated" }), "automatic"],
    ["an interactive step whose key nothing reports", step({ validation: "beatCardsCreated" }), "manual"],
    ["an interactive step without a key", step({}), "manual"],
  ] as const)("%s", (_, given, expected) => {
    expect(advanceMode(given)).toBe(expected);
  });

  it("the profile menu's step advances once the menu reports being opened", () => {
    expect(advanceMode(TOUR_STEPS.find((s) => s.id === "user-menu") as TourStep)).toBe("automatic");
  });
});

it("leads to a project step only once the onboarding project is known", () => {
  const overview = TOUR_STEPS[4] as TourStep;
  expect(stepRoute(overview, null)).toBeNull();
  expect(stepRoute(overview, "p1")).toBe("/project/p1");
  expect(stepRoute(TOUR_STEPS[0] as TourStep, "p1")).toBeNull();
});

it.each([
  ["/project/p1/people?tab=cast", { pathname: "/project/p1/people", search: "?tab=crew" }, true],
  ["/project/p1/people?tab=cast", { pathname: "/project/p1/people", search: "?tab=cast&x=1" }, false],
  ["/", { pathname: "/", search: "" }, false],
  ["/", { pathname: "/settings", search: "" }, true],
])("going to %s from %o navigates: %s", (route, location, expected) => {
  expect(needsNavigation(route, location)).toBe(expected);
});

it("completing step 8 also completes the overview section, once", () => {
  const before = { completedSteps: ["overview-intro", "overview-edit-mode", "overview-add-widgets"], completedSections: [] };
  const done = completeStep(before, 7);
  expect(done.sectionCompleted).toBe("overview");
  expect(done.progress.completedSections).toEqual(["overview"]);
  expect(done.nextIndex).toBe(8);
  expect(completeStep(done.progress, 7).sectionCompleted).toBeNull();
  expect(completeStep({ completedSteps: [], completedSections: [] }, 41).nextIndex).toBeNull();
});
