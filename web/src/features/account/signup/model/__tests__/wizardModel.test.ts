import { describe, expect, it } from "vitest";

import { nextView, previousView, resumeView, type WizardView } from "../wizardModel";
import { stepFrame } from "../wizardFrames";

describe("wizard moves", () => {
  it.each<[WizardView, WizardView, WizardView]>([
    [1, 2, 1],
    [2, 3, 1],
    [6, 7, 5],
    [7, "launchpad", 6],
    ["launchpad", "launchpad", 7],
  ])("from %s goes on to %s and back to %s", (view, next, previous) => {
    expect(nextView(view)).toBe(next);
    expect(previousView(view)).toBe(previous);
  });

  it.each([
    [1, 3],
    [2, 3],
    [5, 5],
    [9, 7],
  ])("a stored step of %i resumes at %i", (stored, view) => {
    expect(resumeView(stored)).toBe(view);
  });

  it("frames each step with its own hero and footer", () => {
    expect(stepFrame(3)).toMatchObject({ footerPrompt: "Prefer to do this later?", footerAction: "Skip for now" });
    expect(stepFrame(4).hero).toEqual({ line1: "Warm or cold,", line2: "light or dark.", sub: "Change it anytime in settings." });
  });
});
