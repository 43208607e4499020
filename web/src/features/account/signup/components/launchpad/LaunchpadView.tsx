// The launchpad inside the frame, its starts wired to the application. It ends the wizard:
// there is no way back from it.
import { OnboardingShell } from "../../../shell";
import { Launchpad } from "./Launchpad";
import { useLaunchpadStarts } from "../../data/useLaunchpadStarts";

const NO_HERO = { line1: "", sub: "" };

export function LaunchpadView() {
  const starts = useLaunchpadStarts();
  return (
    <OnboardingShell view="launchpad" hero={NO_HERO} totalSteps={0} showBack={false}>
      <Launchpad {...starts} />
    </OnboardingShell>
  );
}
