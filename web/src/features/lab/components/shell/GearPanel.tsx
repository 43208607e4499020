// The shell demo's gear page, with its display options, department filter and a status signal.
import { useState, type CSSProperties } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Switch } from "@/components/primitives/Switch";
import { chooseAgainClears, GEAR_DEPARTMENTS, GEAR_OWNERS, GEAR_SORTS, GEAR_VIEWS } from "../../model/shellDemo";
import { IconPopover } from "./IconPopover";
import { MICRO, ROLE } from "./panelLook";
import { usePanelRegistration } from "./usePanelRegistration";
import { ViewModeMenu } from "./ViewModeMenu";

const STATS = [
  ["268 kg", "Total weight", false],
  ["6297 W", "Power draw", false],
  ["36.7 A", "120V load", false],
  ["17", "Missing", true],
] as const;

const ROW: CSSProperties = {
  display: "flex",
  alignItems: "center",
  gap: 8,
  width: "100%",
  padding: "5px 8px",
  borderRadius: "var(--radius-sm)",
  fontSize: 13,
};
const DIVIDER = <div style={{ height: 1, background: ROLE.seam, margin: "8px 0" }} />;

function ChoiceList({
  all,
  options,
  chosen,
  onChoose,
}: {
  all: string;
  options: readonly string[];
  chosen: string | null;
  onChoose: (next: string | null) => void;
}) {
  return (
    <>
      {[null, ...options].map((option) => {
        const active = option === chosen;
        return (
          <button
            key={option ?? all}
            type="button"
            aria-pressed={active}
            onClick={() => onChoose(option === null ? null : chooseAgainClears(chosen, option))}
            className="hover:bg-[var(--bg-hover)]"
            style={{ ...ROW, background: active ? ROLE.activeTint : undefined }}
          >
            <span style={{ flex: 1, textAlign: "left" }}>{option ?? all}</span>
            {active ? <Icon name="check" size="sm" /> : null}
          </button>
        );
      })}
    </>
  );
}

function DisplayOptions() {
  const [sort, setSort] = useState("category");
  const [show, setShow] = useState({ "Group by department": true, Ownership: true, Dates: false, Notes: false });
  const [owner, setOwner] = useState<string | null>(null);
  return (
    <div>
      <div style={MICRO}>Sort by</div>
      {GEAR_SORTS.map(([value, label]) => (
        <button
          key={value}
          type="button"
          aria-pressed={sort === value}
          onClick={() => setSort(value)}
          style={{ ...ROW, background: sort === value ? ROLE.activeTint : undefined }}
        >
          {label}
        </button>
      ))}
      {DIVIDER}
      <div style={MICRO}>Show</div>
      {Object.entries(show).map(([label, on]) => (
        <label key={label} style={{ ...ROW, justifyContent: "space-between" }}>
          {label}
          <Switch checked={on} aria-label={label} onCheckedChange={(next) => setShow((current) => ({ ...current, [label]: next }))} />
        </label>
      ))}
      {DIVIDER}
      <div style={MICRO}>Filter by owner</div>
      <ChoiceList all="All owners" options={GEAR_OWNERS} chosen={owner} onChoose={setOwner} />
      {DIVIDER}
      <div style={ROW}>
        <Icon name="chart-column" size="sm" /> <span style={{ flex: 1 }}>Gear insights</span>
        <span style={{ color: ROLE.muted }}>Open</span>
      </div>
    </div>
  );
}

function DepartmentFilter() {
  const [department, setDepartment] = useState<string | null>(null);
  return (
    <div>
      <div style={MICRO}>Department</div>
      <ChoiceList all="All departments" options={GEAR_DEPARTMENTS} chosen={department} onChoose={setDepartment} />
    </div>
  );
}

export function GearPanel() {
  usePanelRegistration({
    controls: (
      <>
        <ViewModeMenu label="Gear view mode" items={GEAR_VIEWS} initial="table" />
        <IconPopover icon="view" label="Display options" width={264} padding={12}>
          <DisplayOptions />
        </IconPopover>
        <IconPopover icon="filter" label="Filter by department" width={240} padding={8}>
          <DepartmentFilter />
        </IconPopover>
      </>
    ),
    primaryAction: (
      <Button variant="primary" size="md" leadingIcon={<Icon name="plus" size="sm" />}>
        Add item
      </Button>
    ),
    signal: { level: "alert", text: "17 items missing" },
  });
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: "var(--space-4)" }}>
      <div style={{ display: "flex", gap: "var(--space-3)" }}>
        {STATS.map(([value, label, urgent]) => (
          <div
            key={label}
            style={{
              flex: 1,
              padding: "var(--space-3)",
              borderRadius: "var(--radius-md)",
              background: ROLE.card,
              border: `1px solid ${urgent ? ROLE.accent : ROLE.line}`,
            }}
          >
            <div style={{ fontSize: "var(--text-body-lg)", fontWeight: 600, color: urgent ? ROLE.accent : ROLE.ink }}>{value}</div>
            <div style={{ ...MICRO, fontWeight: 500 }}>{label}</div>
          </div>
        ))}
      </div>
      {[
        ["Aputure 600d", "600 W"],
        ["ARRI Alexa Mini", "12.4 kg"],
      ].map(([name, detail]) => (
        <div
          key={name}
          style={{ display: "flex", justifyContent: "space-between", padding: "8px 0", borderBottom: `1px solid ${ROLE.seam}` }}
        >
          <span>{name}</span>
          <span style={{ color: ROLE.muted }}>{detail}</span>
        </div>
      ))}
    </div>
  );
}
