// What the frame shows around each numbered step, steps 1 to 7 in order: the hero over the
// gradient and the footer's prompt and action.
import type { Hero } from "../../shell/components/OnboardingHero";

export type StepFrame = { hero: Hero; footerPrompt: string; footerAction: string };

export const STEP_FRAMES: readonly [StepFrame, StepFrame, StepFrame, StepFrame, StepFrame, StepFrame, StepFrame] = [
  {
    hero: { line1: "From idea to wrap", sub: "Bring your ideas to the big screen." },
    footerPrompt: "Looking for sign in?",
    footerAction: "Sign in",
  },
  {
    hero: { line1: "Secure by default,", line2: "so you focus on the work.", sub: "One verified login for your whole production." },
    footerPrompt: "Wrong email?",
    footerAction: "Change it",
  },
  {
    hero: { line1: "Make it yours", line2: "before the cameras roll.", sub: "Your name, your face, your handle." },
    footerPrompt: "Prefer to do this later?",
    footerAction: "Skip for now",
  },
  {
    hero: { line1: "Warm or cold,", line2: "light or dark.", sub: "Change it anytime in settings." },
    footerPrompt: "Not sure?",
    footerAction: "Use defaults",
  },
  {
    hero: { line1: "One home for script,", line2: "board and schedule.", sub: "Everything from prep to the final cut." },
    footerPrompt: "Not relevant yet?",
    footerAction: "Skip",
  },
  {
    hero: { line1: "However you make films,", line2: "Reelmark keeps up.", sub: "Built for solo filmmakers and full studios alike." },
    footerPrompt: "Just exploring?",
    footerAction: "Skip",
  },
  {
    hero: { line1: "Make it together,", line2: "from anywhere.", sub: "Live cursors, comments and updates in real time." },
    footerPrompt: "Just exploring?",
    footerAction: "Skip",
  },
];

export function stepFrame(step: number): StepFrame {
  return STEP_FRAMES[Math.min(STEP_FRAMES.length, Math.max(1, step)) - 1] ?? STEP_FRAMES[0];
}
