// The Export panel's controls for the schedule: the detail level and which days the PDF keeps.
import { Icon } from "@/components/icons/Icon";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import type { ExportControlsProps } from "@/features/hub/model/exportActions";

import type { ShootDay } from "../model/shootDays";
import { formatDayDate } from "../model/stripboardDays";

const SELECT_CLASS = "h-8 w-full rounded-md border border-input bg-background px-2 text-sm";

export function ExportDetailSwitch({ options, setOption }: ExportControlsProps) {
  return (
    <ViewSwitcher
      aria-label="Detail level"
      items={[
        { value: "compact", label: "Compact", icon: <Icon name="rows-3" size="sm" /> },
        { value: "detailed", label: "Detailed", icon: <Icon name="list" size="sm" /> },
      ]}
      value={options.detailLevel === "detailed" ? "detailed" : "compact"}
      onValueChange={(value) => setOption("detailLevel", value)}
    />
  );
}

export function ExportDayFilters({ options, setOption, days }: ExportControlsProps & { days: readonly ShootDay[] }) {
  const scope = options.dayScope === "custom" ? "custom" : "all";
  const selected = Array.isArray(options.selectedDayIds) ? (options.selectedDayIds as string[]) : [];
  return (
    <div className="flex flex-col gap-2 text-sm">
      <label className="flex flex-col gap-1">
        Days to include
        <select
          className={SELECT_CLASS}
          value={scope}
          onChange={(event) => {
            setOption("dayScope", event.target.value);
            if (event.target.value === "custom" && selected.length === 0)
              setOption(
                "selectedDayIds",
                days.map((day) => day.id),
              );
          }}
        >
          <option value="all">All days</option>
          <option value="custom">Custom selection</option>
        </select>
      </label>
      {scope === "custom" ? (
        <div className="max-h-[160px] overflow-y-auto rounded-md border border-border p-2">
          {days.length === 0 ? <p className="text-muted-foreground">No shoot days yet</p> : null}
          {days.map((day) => (
            <label key={day.id} className="flex items-center gap-2">
              <input
                type="checkbox"
                checked={selected.includes(day.id)}
                onChange={(event) =>
                  setOption("selectedDayIds", event.target.checked ? [...selected, day.id] : selected.filter((id) => id !== day.id))
                }
              />
              {`Day ${day.dayNumber} ${formatDayDate(day.date)}${day.label ? ` · ${day.label}` : ""}`}
            </label>
          ))}
        </div>
      ) : null}
    </div>
  );
}
