// The Export panel's controls for the gear PDF: how it is organised and which gear goes in.
import { Icon } from "@/components/icons/Icon";
import { Checkbox } from "@/components/primitives/Checkbox/Checkbox";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import type { ExportControlsProps } from "@/features/hub/model/exportActions";
import { gearGroupBy, UNASSIGNED_OWNER_KEY } from "../model/gearExport";

export function GearOrganizeSwitch({ options, setOption }: ExportControlsProps) {
  return (
    <ViewSwitcher
      aria-label="Organize by"
      items={[
        { value: "department", label: "Department", icon: <Icon name="layers" size="sm" /> },
        { value: "ownership", label: "Ownership", icon: <Icon name="building-2" size="sm" /> },
        { value: "flat", label: "Flat list", icon: <Icon name="list" size="sm" /> },
      ]}
      value={gearGroupBy(options)}
      onValueChange={(next) => setOption("groupBy", next)}
    />
  );
}

const selectedOf = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : [];

function ScopeFilter({
  title,
  allLabel,
  scopeKey,
  selectedKey,
  values,
  labelOf,
  emptyText,
  options,
  setOption,
}: ExportControlsProps & {
  title: string;
  allLabel: string;
  scopeKey: string;
  selectedKey: string;
  values: readonly string[];
  labelOf: (value: string) => string;
  emptyText: string;
}) {
  const custom = options[scopeKey] === "custom";
  const selected = selectedOf(options[selectedKey]);
  return (
    <fieldset className="flex flex-col gap-1 text-sm">
      <legend className="mb-1 font-medium">{title}</legend>
      <label className="flex items-center gap-2">
        <input type="radio" checked={!custom} onChange={() => setOption(scopeKey, "all")} />
        {allLabel}
      </label>
      <label className="flex items-center gap-2">
        <input
          type="radio"
          checked={custom}
          onChange={() => {
            setOption(scopeKey, "custom");
            if (selected.length === 0) setOption(selectedKey, [...values]);
          }}
        />
        Custom selection
      </label>
      {custom ? (
        values.length === 0 ? (
          <p className="text-[12px] text-[var(--text-ter)]">{emptyText}</p>
        ) : (
          <div className="ml-5 flex flex-col gap-1">
            {values.map((value) => (
              <label key={value || "unassigned"} className="flex items-center gap-2">
                <Checkbox
                  checked={selected.includes(value)}
                  onCheckedChange={(on) =>
                    setOption(selectedKey, on === true ? [...selected, value] : selected.filter((entry) => entry !== value))
                  }
                />
                {labelOf(value)}
              </label>
            ))}
          </div>
        )
      ) : null}
    </fieldset>
  );
}

export function GearExportFilters(
  props: ExportControlsProps & { departments: readonly string[]; owners: readonly string[]; deptLabel: (value: string) => string },
) {
  const { departments, owners, deptLabel, ...controls } = props;
  return (
    <div className="flex flex-col gap-3">
      <ScopeFilter
        {...controls}
        title="Departments"
        allLabel="All departments"
        scopeKey="departmentScope"
        selectedKey="selectedDepartments"
        values={departments}
        labelOf={deptLabel}
        emptyText="No departments"
      />
      <ScopeFilter
        {...controls}
        title="Owners"
        allLabel="All owners"
        scopeKey="ownerScope"
        selectedKey="selectedOwnerKeys"
        values={owners}
        labelOf={(owner) => (owner === UNASSIGNED_OWNER_KEY ? "Unassigned" : owner)}
        emptyText="No owners"
      />
    </div>
  );
}
