// The shell demo's shot list page, with its columns and display-options popovers.
import { useState, type CSSProperties, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Switch } from "@/components/primitives/Switch";
import { activeFilterCount, SHOT_COLUMNS, SHOT_FILTERS, SHOT_ID_STYLES, SHOTLIST_VIEWS } from "../../model/shellDemo";
import { IconPopover } from "./IconPopover";
import { ROLE } from "./panelLook";
import { usePanelRegistration } from "./usePanelRegistration";
import { ViewModeMenu } from "./ViewModeMenu";

const SHOTS = [
  ["1A", "Wide establishing: dock", "ready"],
  ["1B", "OTS Reyes", "progress"],
  ["2A", "Insert: phone screen", "todo"],
  ["2B", "Tracking: the drive", "progress"],
  ["3A", "Rooftop two-shot", "todo"],
  ["3B", "Dawn wide", "ready"],
] as const;
const DOT = { ready: ROLE.accent, progress: ROLE.slate, todo: ROLE.faint } as const;

function ColumnsPanel() {
  const [visible, setVisible] = useState<Record<string, boolean>>(() => Object.fromEntries(SHOT_COLUMNS.map(([key]) => [key, true])));
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 6 }}>
      <div style={{ fontWeight: 600, fontSize: 13 }}>Visible columns</div>
      <div style={{ fontSize: 11, color: ROLE.muted }}>Drag to reorder</div>
      {SHOT_COLUMNS.map(([key, label]) => (
        <label key={key} style={{ display: "flex", alignItems: "center", gap: 8, fontSize: 13 }}>
          <span style={{ color: ROLE.faint, cursor: "grab", display: "inline-flex" }}>
            <Icon name="grip-vertical" size="sm" />
          </span>
          <span style={{ flex: 1 }}>{label}</span>
          <Switch
            checked={visible[key]}
            aria-label={label}
            onCheckedChange={(on) => setVisible((current) => ({ ...current, [key]: on }))}
          />
        </label>
      ))}
      <button type="button" style={{ color: ROLE.accent, fontSize: 13, display: "inline-flex", alignItems: "center", gap: 4 }}>
        <Icon name="plus" size="sm" /> Add Field
      </button>
      <div style={{ height: 1, background: ROLE.seam }} />
      <button type="button" style={{ color: ROLE.muted, fontSize: 13, textAlign: "left" }}>
        Reset column layout
      </button>
    </div>
  );
}

const MENU_ROW: CSSProperties = {
  display: "flex",
  alignItems: "center",
  gap: 8,
  width: "100%",
  padding: "6px 8px",
  borderRadius: "var(--radius-sm)",
  fontSize: 13,
};

function Tag({ children }: { children: ReactNode }) {
  return (
    <span style={{ fontSize: 11, fontWeight: 600, color: ROLE.accent, background: ROLE.activeTint, padding: "0 6px", borderRadius: 4 }}>
      {children}
    </span>
  );
}

function Disclosure({ label, trailing, children }: { label: string; trailing?: ReactNode; children: ReactNode }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button type="button" aria-expanded={open} onClick={() => setOpen(!open)} className="hover:bg-[var(--bg-hover)]" style={MENU_ROW}>
        <span style={{ display: "inline-flex", transform: open ? "rotate(90deg)" : "none", transition: "transform 200ms" }}>
          <Icon name="chevron-right" size="sm" />
        </span>
        <span style={{ flex: 1, textAlign: "left" }}>{label}</span>
        {trailing}
      </button>
      {open ? <div style={{ padding: "4px 8px 8px 28px", display: "flex", flexDirection: "column", gap: 6 }}>{children}</div> : null}
    </>
  );
}

function DisplayOptions() {
  const [coverage, setCoverage] = useState(false);
  const [collapsed, setCollapsed] = useState(false);
  const [layout, setLayout] = useState("Scroll");
  const [filters, setFilters] = useState<Record<string, string>>(() => Object.fromEntries(SHOT_FILTERS.map(([label]) => [label, "All"])));
  const [idStyle, setIdStyle] = useState("usa");
  const count = activeFilterCount(filters);
  return (
    <div style={{ display: "flex", flexDirection: "column" }}>
      <button type="button" className="hover:bg-[var(--bg-hover)]" style={MENU_ROW}>
        <Icon name="layers" size="sm" /> Versions
      </button>
      <button type="button" className="hover:bg-[var(--bg-hover)]" style={MENU_ROW} onClick={() => setCoverage(!coverage)}>
        <Icon name="chart-column" size="sm" /> <span style={{ flex: 1, textAlign: "left" }}>Coverage</span>
        {coverage ? <Tag>On</Tag> : null}
      </button>
      <button type="button" className="hover:bg-[var(--bg-hover)]" style={MENU_ROW} onClick={() => setCollapsed(!collapsed)}>
        <Icon name={collapsed ? "chevrons-up-down" : "chevrons-down-up"} size="sm" /> {collapsed ? "Expand All" : "Collapse All"}
      </button>
      <button type="button" className="hover:bg-[var(--bg-hover)]" style={MENU_ROW}>
        <Icon name="refresh-cw" size="sm" /> Clean IDs
      </button>
      <div style={{ ...MENU_ROW, justifyContent: "space-between" }}>
        Table Layout
        <span style={{ display: "inline-flex", gap: 2, background: ROLE.hover, borderRadius: 6, padding: 2 }}>
          {["Fit", "Scroll"].map((option) => (
            <button
              key={option}
              type="button"
              aria-pressed={layout === option}
              onClick={() => setLayout(option)}
              style={{ padding: "2px 8px", borderRadius: 4, fontSize: 12, background: layout === option ? ROLE.card : "transparent" }}
            >
              {option}
            </button>
          ))}
        </span>
      </div>
      <Disclosure label="Filter" trailing={count > 0 ? <Tag>{count}</Tag> : null}>
        {SHOT_FILTERS.map(([label, options]) => (
          <label key={label} style={{ display: "flex", justifyContent: "space-between", alignItems: "center", fontSize: 12 }}>
            {label}
            <select value={filters[label]} onChange={(event) => setFilters((current) => ({ ...current, [label]: event.target.value }))}>
              {["All", ...options].map((option) => (
                <option key={option}>{option}</option>
              ))}
            </select>
          </label>
        ))}
      </Disclosure>
      <Disclosure
        label="Shot ID Style"
        trailing={<span style={{ fontSize: 12, color: ROLE.muted }}>{SHOT_ID_STYLES.find(([value]) => value === idStyle)?.[1]}</span>}
      >
        {SHOT_ID_STYLES.map(([value, label, example]) => (
          <button
            key={value}
            type="button"
            aria-pressed={idStyle === value}
            onClick={() => setIdStyle(value)}
            style={{ ...MENU_ROW, background: idStyle === value ? ROLE.activeTint : undefined }}
          >
            <span style={{ flex: 1, textAlign: "left" }}>{label}</span>
            <span style={{ fontSize: 11, color: ROLE.muted }}>{example}</span>
          </button>
        ))}
      </Disclosure>
    </div>
  );
}

export function ShotlistPanel() {
  usePanelRegistration({
    controls: (
      <>
        <ViewModeMenu label="Shotlist view mode" items={SHOTLIST_VIEWS} initial="table" />
        <IconPopover icon="sliders-vertical" label="Columns" width={240} padding={12}>
          <ColumnsPanel />
        </IconPopover>
        <IconPopover icon="view" label="Display options" width={300} padding={6}>
          <DisplayOptions />
        </IconPopover>
      </>
    ),
    primaryAction: (
      <Button variant="primary" size="md" leadingIcon={<Icon name="plus" size="sm" />}>
        Add shot
      </Button>
    ),
  });
  return (
    <div style={{ maxWidth: 640 }}>
      {SHOTS.map(([id, description, status]) => (
        <div key={id} style={{ display: "flex", alignItems: "center", gap: 12, padding: "8px 0", borderBottom: `1px solid ${ROLE.seam}` }}>
          <span style={{ width: 8, height: 8, borderRadius: 4, background: DOT[status] }} />
          <span style={{ width: 32, fontWeight: 600, fontVariantNumeric: "tabular-nums" }}>{id}</span>
          <span className="truncate" style={{ color: ROLE.muted }}>
            {description}
          </span>
        </div>
      ))}
    </div>
  );
}
