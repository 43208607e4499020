// The activity tab's filters: free text, one person (or the system), one page, and a date range.
import { Input } from "@/components/primitives/Input";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { SYSTEM_ACTOR, SYSTEM_FILTER, type ActivityFilters } from "../model/activity";

// The selects' "everyone" entries; an empty value cannot be an item of the select.
const ALL = "__all__";

export interface ActivityFilterChoices {
  actors: { id: string; name: string }[];
  hasSystem: boolean;
  surfaces: { surface: string; label: string }[];
}

export function ActivityFiltersBar({
  filters,
  choices,
  onChange,
}: {
  filters: ActivityFilters;
  choices: ActivityFilterChoices;
  onChange: (next: ActivityFilters) => void;
}) {
  const set = (field: keyof ActivityFilters) => (value: string) => onChange({ ...filters, [field]: value === ALL ? "" : value });
  return (
    <div className="flex flex-wrap items-center" style={{ gap: 8 }}>
      <Input
        placeholder="Search activity"
        aria-label="Search activity"
        value={filters.search}
        onChange={(event) => set("search")(event.target.value)}
        style={{ width: 220 }}
      />
      <Select value={filters.user || ALL} onValueChange={set("user")}>
        <SelectTrigger aria-label="Filter by user" style={{ minWidth: 150 }}>
          <SelectValue />
        </SelectTrigger>
        <SelectContent>
          <SelectItem value={ALL}>All users</SelectItem>
          {choices.actors.map((actor) => (
            <SelectItem key={actor.id} value={actor.id}>
              {actor.name}
            </SelectItem>
          ))}
          {choices.hasSystem ? <SelectItem value={SYSTEM_FILTER}>{SYSTEM_ACTOR}</SelectItem> : null}
        </SelectContent>
      </Select>
      <Select value={filters.surface || ALL} onValueChange={set("surface")}>
        <SelectTrigger aria-label="Filter by page" style={{ minWidth: 150 }}>
          <SelectValue />
        </SelectTrigger>
        <SelectContent>
          <SelectItem value={ALL}>All pages</SelectItem>
          {choices.surfaces.map(({ surface, label }) => (
            <SelectItem key={surface} value={surface}>
              {label}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
      <Input
        type="date"
        aria-label="From date"
        value={filters.from}
        onChange={(event) => set("from")(event.target.value)}
        style={{ width: 148 }}
      />
      <Input
        type="date"
        aria-label="To date"
        value={filters.to}
        onChange={(event) => set("to")(event.target.value)}
        style={{ width: 148 }}
      />
    </div>
  );
}
