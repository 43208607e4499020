// Step 7: who the user usually works with.
import Briefcase from "lucide-react/icons/briefcase";
import User from "lucide-react/icons/user";
import Users from "lucide-react/icons/users";

import { StepHeading } from "../../../shell";
import type { Collaborators } from "../../model/wizardModel";
import { ChoiceCards, type Choice } from "./ChoiceCards";
import { ContinueButton } from "./ContinueButton";
import { stepColumn } from "./stepColumn";

const TEAMS: readonly Choice<Collaborators>[] = [
  { key: "teammates", title: "Teammates", sub: "A crew that works together", icon: Users },
  { key: "clients", title: "Clients", sub: "Freelance or agency work", icon: Briefcase },
  { key: "nobody", title: "Nobody (just me)", sub: "Solo, for now", icon: User },
];

type CollaboratorsStepProps = { selected: Collaborators; onSelect: (team: Collaborators) => void; onContinue: () => void };

export function CollaboratorsStep({ selected, onSelect, onContinue }: CollaboratorsStepProps) {
  return (
    <div style={stepColumn(20)}>
      <StepHeading eyebrow="Your team" title="Who do you usually collaborate with?" sub="Select just one to describe your team." />
      <ChoiceCards label="Who do you usually collaborate with?" choices={TEAMS} selected={selected} onSelect={onSelect} />
      <ContinueButton onContinue={onContinue} />
    </div>
  );
}
