// Step 6: who the user makes films as.
import Building2 from "lucide-react/icons/building-complex";
import GraduationCap from "lucide-react/icons/graduation-cap";
import User from "lucide-react/icons/user";

import { StepHeading } from "../../../shell";
import type { Persona } from "../../model/wizardModel";
import { ChoiceCards, type Choice } from "./ChoiceCards";
import { ContinueButton } from "./ContinueButton";
import { stepColumn } from "./stepColumn";

const PERSONAS: readonly Choice<Persona>[] = [
  { key: "personal", title: "Personal", sub: "Solo projects & passion films", icon: User },
  { key: "work", title: "Work / Studio", sub: "A team or production company", icon: Building2 },
  { key: "student", title: "Student", sub: "Film school & learning the craft", icon: GraduationCap },
];

type PersonaStepProps = { selected: Persona; onSelect: (persona: Persona) => void; onContinue: () => void };

export function PersonaStep({ selected, onSelect, onContinue }: PersonaStepProps) {
  return (
    <div style={stepColumn(20)}>
      <StepHeading eyebrow="One more thing" title="What brings you here?" />
      <ChoiceCards label="What brings you here?" choices={PERSONAS} selected={selected} onSelect={onSelect} />
      <ContinueButton onContinue={onContinue} />
    </div>
  );
}
