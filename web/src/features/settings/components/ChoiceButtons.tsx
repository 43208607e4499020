// A row of pressed-state buttons for one setting: the current choice is pressed, optionally with
// a tick.
import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";

export interface Choice<Value extends string> {
  value: Value;
  label: string;
  icon?: string;
}

interface ChoiceButtonsProps<Value extends string> {
  label: string;
  choices: readonly Choice<Value>[];
  value: Value;
  onChoose: (value: Value) => void;
  tick?: boolean;
  disabled?: boolean;
}

export function ChoiceButtons<Value extends string>({ label, choices, value, onChoose, tick, disabled }: ChoiceButtonsProps<Value>) {
  return (
    <div role="group" aria-label={label} className="flex flex-wrap" style={{ gap: 6 }}>
      {choices.map((choice) => {
        const pressed = choice.value === value;
        return (
          <Button
            key={choice.value}
            variant="secondary"
            size="sm"
            pressed={pressed}
            disabled={disabled}
            leadingIcon={choice.icon ? <Icon name={choice.icon} size="sm" /> : undefined}
            trailingIcon={tick && pressed ? <Icon name="check" size="sm" /> : undefined}
            onClick={() => onChoose(choice.value)}
          >
            {choice.label}
          </Button>
        );
      })}
    </div>
  );
}
