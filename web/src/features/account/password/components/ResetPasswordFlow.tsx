// The reset's three steps, shown by both reset pages.
import { EnterResetCodeStep } from "./EnterResetCodeStep";
import { RequestResetCodeStep } from "./RequestResetCodeStep";
import type { ResetPhase } from "../model/resetHero";
import { SetNewPasswordStep, type ResetResult } from "./SetNewPasswordStep";

type ResetPasswordFlowProps = {
  phase: ResetPhase;
  email: string;
  onEmailChange: (email: string) => void;
  onAdvance: () => void;
  onDone: (result: ResetResult) => void;
};

export function ResetPasswordFlow({ phase, email, onEmailChange, onAdvance, onDone }: ResetPasswordFlowProps) {
  if (phase === 1) return <RequestResetCodeStep email={email} onEmailChange={onEmailChange} onSent={onAdvance} />;
  if (phase === 2) return <EnterResetCodeStep email={email} onVerified={onAdvance} />;
  return <SetNewPasswordStep onDone={onDone} />;
}
