// The Continue of the question steps: a light tick, then on to the next step.
import { triggerHaptic } from "@/lib/native/haptics";
import { PrimaryButton } from "../../../shell";

export function ContinueButton({ onContinue }: { onContinue: () => void }) {
  return (
    <PrimaryButton
      type="button"
      onClick={() => {
        triggerHaptic("light");
        onContinue();
      }}
    >
      Continue
    </PrimaryButton>
  );
}
