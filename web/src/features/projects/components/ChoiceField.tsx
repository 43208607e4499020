// A select over a fixed list with "Custom...": choosing it shows a text field beside which the
// user types their own value.
import { Input, SelectField } from "@/components/primitives/Input";
import { CUSTOM_OPTION } from "../model/projectOptions";

export interface ChoiceFieldProps {
  label: string;
  emptyLabel: string;
  options: readonly string[];
  value: string;
  custom: string;
  customPlaceholder: string;
  customMaxLength: number;
  onChange(next: { value: string; custom: string }): void;
}

export function ChoiceField({ label, emptyLabel, options, value, custom, customPlaceholder, customMaxLength, onChange }: ChoiceFieldProps) {
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 8 }}>
      <SelectField label={label} value={value} onChange={(event) => onChange({ value: event.target.value, custom })}>
        <option value="">{emptyLabel}</option>
        {options.map((option) => (
          <option key={option} value={option}>
            {option}
          </option>
        ))}
        <option value={CUSTOM_OPTION}>Custom...</option>
      </SelectField>
      {value === CUSTOM_OPTION && (
        <Input
          aria-label={`${label} (custom)`}
          autoFocus
          placeholder={customPlaceholder}
          maxLength={customMaxLength}
          value={custom}
          onChange={(event) => onChange({ value, custom: event.target.value })}
        />
      )}
    </div>
  );
}
