// The column settings of a table block: one switch per column, required columns on and fixed.
import type { ReactNode } from "react";

import { Switch } from "@/components/primitives/Switch";

const SWITCH_ROW = "flex items-center justify-between gap-3 py-1.5 text-sm text-[var(--text-pri)]";

/** The small upper-case heading over a group of settings. */
export function SettingsOverline({ children }: { children: ReactNode }) {
  return <div className="mt-2 mb-1 text-[11px] font-semibold uppercase tracking-wider text-[var(--text-ter)]">{children}</div>;
}

export interface ColumnChoice {
  key: string;
  label: string;
  required?: boolean;
  visible: boolean;
}

export function ColumnSwitches({ columns, onToggle }: { columns: ColumnChoice[]; onToggle: (key: string, visible: boolean) => void }) {
  return (
    <div className="flex flex-col gap-1">
      <SettingsOverline>Columns</SettingsOverline>
      {columns.map((column) => (
        <label key={column.key} className={SWITCH_ROW}>
          <span>
            {column.label}
            {column.required ? (
              <span className="ml-2 rounded bg-[var(--bg-hover)] px-1.5 text-[11px] text-[var(--text-ter)]">required</span>
            ) : null}
          </span>
          <Switch
            aria-label={column.label}
            checked={column.required ? true : column.visible}
            disabled={column.required}
            onCheckedChange={(checked) => onToggle(column.key, checked)}
          />
        </label>
      ))}
    </div>
  );
}

export function SettingSwitch({ label, checked, onChange }: { label: string; checked: boolean; onChange: (checked: boolean) => void }) {
  return (
    <label className={SWITCH_ROW}>
      <span>{label}</span>
      <Switch aria-label={label} checked={checked} onCheckedChange={onChange} />
    </label>
  );
}
