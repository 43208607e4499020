// The toolbar's display options, in this order: versions, the coverage tracker, folding every
// scene, Clean IDs, managing field values, the classic table's layout, which views the switcher
// offers, card columns, and the collapsible filter and shot ID style sections.
import { useState, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Switch } from "@/components/primitives/Switch";
import { cn } from "@/lib/util/cn";
import { CARD_COLUMN_CHOICES, offeredViews, type TableLayoutMode } from "../model/displayPreferences";
import { normaliseNumberingStyle, SHOT_NUMBERING_STYLES, type ShotNumberingStyle } from "../model/shotNumbering";
import { SHOTLIST_VIEWS, type ShotlistView } from "../model/viewMode";
import { MenuSection, nextOpenSection } from "./MenuSection";
import { ToolbarPopoverButton } from "./ToolbarPopoverButton";

const ACTION_CLASS = "flex h-8 items-center gap-2 rounded-md px-2 text-left text-sm hover:bg-muted";
const CHOICE_CLASS = "h-8 flex-1 rounded-md text-sm";
const choiceClass = (on: boolean) => cn(CHOICE_CLASS, on ? "bg-primary text-primary-foreground" : "border border-border hover:bg-muted");

const TABLE_LAYOUTS: readonly { mode: TableLayoutMode; label: string }[] = [
  { mode: "fit", label: "Fit" },
  { mode: "scroll", label: "Scroll" },
];

function Badge({ children }: { children: ReactNode }) {
  return <span className="rounded-full bg-primary px-1.5 text-[11px] text-primary-foreground">{children}</span>;
}

export interface DisplayOptionsPanelProps {
  view: ShotlistView;
  canEdit: boolean;
  onOpenVersions: () => void;
  coverageOn: boolean;
  onToggleCoverage: () => void;
  collapsedAll: boolean;
  onCollapseAll: (collapsed: boolean) => void;
  onCleanIds: () => void;
  onManageFieldValues: () => void;
  /** The classic table's layout; none while the configurable table is drawn. */
  tableLayout: { mode: TableLayoutMode; onChange: (mode: TableLayoutMode) => void } | null;
  enabledViews: readonly string[];
  onToggleView: (view: ShotlistView, on: boolean) => void;
  cardColumns: number;
  onCardColumns: (columns: number) => void;
  filterFields: ReactNode;
  filterCount: number;
  numberingStyle: string | null;
  onChangeStyle: (style: ShotNumberingStyle) => void;
}

export function DisplayOptionsPanel(props: DisplayOptionsPanelProps) {
  const { view, canEdit, tableLayout } = props;
  const [open, setOpen] = useState(false);
  const [section, setSection] = useState<string | null>(null);
  const offered = offeredViews(props.enabledViews);
  const style = normaliseNumberingStyle(props.numberingStyle);
  // An action that opens a panel or dialog of its own closes this one first.
  const thenClose = (action: () => void) => () => {
    setOpen(false);
    action();
  };
  return (
    <ToolbarPopoverButton icon="sliders-horizontal" label="Display" tooltip="Display options" open={open} onOpenChange={setOpen}>
      <div className="flex flex-col">
        {canEdit ? (
          <button type="button" onClick={thenClose(props.onOpenVersions)} className={ACTION_CLASS}>
            <Icon name="history" size="md" />
            Versions
          </button>
        ) : null}
        <button type="button" aria-pressed={props.coverageOn} onClick={props.onToggleCoverage} className={ACTION_CLASS}>
          <Icon name="map" size="md" />
          <span className="flex-1">Coverage</span>
          {props.coverageOn ? <Badge>On</Badge> : null}
        </button>
        {view === "table" ? (
          <button type="button" onClick={() => props.onCollapseAll(!props.collapsedAll)} className={ACTION_CLASS}>
            <Icon name={props.collapsedAll ? "chevrons-up-down" : "chevrons-down-up"} size="md" />
            {props.collapsedAll ? "Expand All" : "Collapse All"}
          </button>
        ) : null}
        {canEdit ? (
          <>
            <button type="button" onClick={thenClose(props.onCleanIds)} className={ACTION_CLASS}>
              <Icon name="list-ordered" size="md" />
              Clean IDs
            </button>
            <button type="button" onClick={thenClose(props.onManageFieldValues)} className={ACTION_CLASS}>
              <Icon name="list" size="md" />
              Manage field values
            </button>
          </>
        ) : null}
      </div>
      {tableLayout && view === "table" ? (
        <section className="flex flex-col gap-2">
          <h3 className="text-xs font-medium text-muted-foreground">Table Layout</h3>
          <div role="radiogroup" aria-label="Table Layout" className="flex gap-1">
            {TABLE_LAYOUTS.map((entry) => (
              <button
                key={entry.mode}
                type="button"
                role="radio"
                aria-checked={tableLayout.mode === entry.mode}
                onClick={() => tableLayout.onChange(entry.mode)}
                className={choiceClass(tableLayout.mode === entry.mode)}
              >
                {entry.label}
              </button>
            ))}
          </div>
        </section>
      ) : null}
      <section className="flex flex-col gap-2">
        <h3 className="text-xs font-medium text-muted-foreground">Views</h3>
        {SHOTLIST_VIEWS.map((entry) => {
          const on = offered.includes(entry.value);
          return (
            <label key={entry.value} className="flex items-center justify-between text-sm">
              {entry.label}
              <Switch
                aria-label={`${entry.label} view`}
                checked={on}
                disabled={on && offered.length === 1}
                onCheckedChange={(checked) => props.onToggleView(entry.value, checked)}
              />
            </label>
          );
        })}
      </section>
      {view === "cards" ? (
        <section className="flex flex-col gap-2">
          <h3 className="text-xs font-medium text-muted-foreground">Card columns</h3>
          <div role="radiogroup" aria-label="Card columns" className="flex gap-1">
            {CARD_COLUMN_CHOICES.map((columns) => (
              <button
                key={columns}
                type="button"
                role="radio"
                aria-checked={props.cardColumns === columns}
                aria-label={`${columns} ${columns === 1 ? "column" : "columns"}`}
                onClick={() => props.onCardColumns(columns)}
                className={choiceClass(props.cardColumns === columns)}
              >
                {columns}
              </button>
            ))}
          </div>
        </section>
      ) : null}
      <div className="flex flex-col border-t border-border pt-2">
        <MenuSection
          sectionKey="filter"
          activeKey={section}
          onToggle={(key) => setSection((current) => nextOpenSection(current, key))}
          label="Filter"
          trailing={props.filterCount > 0 ? <Badge>{props.filterCount}</Badge> : null}
        >
          {props.filterFields}
        </MenuSection>
        {canEdit ? (
          <MenuSection
            sectionKey="shot-id-style"
            activeKey={section}
            onToggle={(key) => setSection((current) => nextOpenSection(current, key))}
            label="Shot ID Style"
            trailing={
              <span className="text-xs text-muted-foreground">{SHOT_NUMBERING_STYLES.find((entry) => entry.style === style)?.label}</span>
            }
          >
            <div role="radiogroup" aria-label="Shot ID Style" className="flex flex-col gap-1">
              {SHOT_NUMBERING_STYLES.map((entry) => (
                <button
                  key={entry.style}
                  type="button"
                  role="radio"
                  aria-checked={style === entry.style}
                  aria-label={entry.label}
                  onClick={() => props.onChangeStyle(entry.style)}
                  className={cn(ACTION_CLASS, style === entry.style && "bg-muted font-medium")}
                >
                  <span className="flex-1">{entry.label}</span>
                  <span className="text-xs text-muted-foreground">{entry.example}</span>
                </button>
              ))}
            </div>
          </MenuSection>
        ) : null}
      </div>
    </ToolbarPopoverButton>
  );
}
