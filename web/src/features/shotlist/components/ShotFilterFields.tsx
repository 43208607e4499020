// The display panel's filters: cast, lens, status, time of day and setting, each "All" when unset.
import { castMemberLabel, type CastMember } from "@/features/people/data/useProjectCast";
import { FILTER_SETTINGS, FILTER_TIMES, type ShotFilters } from "../model/shotFilters";

const SELECT_CLASS = "h-8 w-full rounded-md border border-input bg-background px-2 text-sm";

function FilterSelect({
  label,
  value,
  options,
  onChange,
}: {
  label: string;
  value: string | undefined;
  options: readonly { value: string; label: string }[];
  onChange: (value: string | undefined) => void;
}) {
  return (
    <label className="flex flex-col gap-1 text-xs">
      {label}
      <select className={SELECT_CLASS} value={value ?? ""} onChange={(event) => onChange(event.target.value || undefined)}>
        <option value="">All</option>
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </label>
  );
}

export function ShotFilterFields({
  filters,
  onChange,
  cast,
  lenses,
}: {
  filters: ShotFilters;
  onChange: (filters: ShotFilters) => void;
  cast: readonly CastMember[];
  lenses: readonly string[];
}) {
  const set = (key: keyof ShotFilters) => (value: string | undefined) => onChange({ ...filters, [key]: value });
  const plain = (values: readonly string[]) => values.map((value) => ({ value, label: value }));
  return (
    <div className="flex flex-col gap-2">
      <FilterSelect
        label="Cast"
        value={filters.cast}
        options={cast.map((member) => ({ value: member.id, label: castMemberLabel(member) || "Unnamed" }))}
        onChange={set("cast")}
      />
      <FilterSelect label="Lens" value={filters.lens} options={plain(lenses)} onChange={set("lens")} />
      <FilterSelect
        label="Status"
        value={filters.status}
        options={[
          { value: "completed", label: "Completed" },
          { value: "incomplete", label: "Incomplete" },
        ]}
        onChange={set("status")}
      />
      <FilterSelect label="Time of Day" value={filters.timeOfDay} options={plain(FILTER_TIMES)} onChange={set("timeOfDay")} />
      <FilterSelect label="Setting" value={filters.setting} options={plain(FILTER_SETTINGS)} onChange={set("setting")} />
    </div>
  );
}
