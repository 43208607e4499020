// The Export panel's controls for the people PDF: who is in it and how many day columns it shows.
import { Icon } from "@/components/icons/Icon";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import type { ExportControlsProps } from "@/features/hub/model/exportActions";
import { dayColumnChoices } from "../model/peopleExport";

export function PeopleIncludeSwitch({ options, setOption }: ExportControlsProps) {
  const value = options.include === "cast" || options.include === "crew" ? options.include : "both";
  return (
    <ViewSwitcher
      aria-label="People to include"
      items={[
        { value: "both", label: "All", icon: <Icon name="users" size="sm" /> },
        { value: "cast", label: "Cast", icon: <Icon name="drama" size="sm" /> },
        { value: "crew", label: "Crew", icon: <Icon name="clapperboard" size="sm" /> },
      ]}
      value={value}
      onValueChange={(next) => setOption("include", next)}
    />
  );
}

export function PeopleDayColumns({ options, setOption, dayCount }: ExportControlsProps & { dayCount: number }) {
  const choices = dayColumnChoices(dayCount, options.orientation);
  if (options.includeAvailability === false || choices.length < 2) return null;
  const value = choices.some((choice) => choice.value === options.dayColumns) ? String(options.dayColumns) : "all";
  return (
    <label className="flex flex-col gap-1 text-sm">
      Day columns
      <select
        className="h-8 w-full rounded-md border border-input bg-background px-2 text-sm"
        value={value}
        onChange={(event) => setOption("dayColumns", event.target.value)}
      >
        {choices.map((choice) => (
          <option key={choice.value} value={choice.value}>
            {choice.label}
          </option>
        ))}
      </select>
    </label>
  );
}
