// One scope control of a new gear link: a select between all and a custom selection, and in
// custom mode one check box per value offered.
import { Checkbox } from "@/components/primitives/Checkbox";
import { SelectField } from "@/components/primitives/Input";

import { chooseScopeMode, toggleScopeValue, type GearScopeChoice } from "../../model/sharing/gearShareForm";

export interface GearScopeControlProps {
  label: string;
  allLabel: string;
  emptyText: string;
  options: readonly { key: string; label: string }[];
  choice: GearScopeChoice;
  onChange: (choice: GearScopeChoice) => void;
}

export function GearScopeControl({ label, allLabel, emptyText, options, choice, onChange }: GearScopeControlProps) {
  const offered = options.map((option) => option.key);
  return (
    <div className="flex flex-col gap-1.5">
      <SelectField
        label={label}
        value={choice.mode}
        onChange={(event) => onChange(chooseScopeMode(choice, event.target.value === "custom" ? "custom" : "all", offered))}
      >
        <option value="all">{allLabel}</option>
        <option value="custom">Custom selection</option>
      </SelectField>
      {choice.mode === "custom" ? (
        options.length === 0 ? (
          <p className="m-0 text-xs text-[var(--text-ter)]">{emptyText}</p>
        ) : (
          <ul className="m-0 flex max-h-40 list-none flex-col gap-1 overflow-auto p-0" aria-label={label}>
            {options.map((option) => (
              <li key={option.key}>
                <label className="flex items-center gap-2 text-sm">
                  <Checkbox
                    checked={choice.selected.includes(option.key)}
                    onCheckedChange={() => onChange(toggleScopeValue(choice, option.key))}
                  />
                  {option.label}
                </label>
              </li>
            ))}
          </ul>
        )
      ) : null}
    </div>
  );
}
