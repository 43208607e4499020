// The building blocks that place themselves on one table's grid: the frame around a section, the
// section header, the row and its cells.
import type { CSSProperties, ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { RAIL_KEY, type TableGeometry } from "../../model/tableGeometry";
import {
  ACTIONS_COLUMN_KEY,
  CELL_END_PADDING,
  CELL_LABEL_INSET,
  SECTION_HEADER_HEIGHT,
  TABLE_FRAME_BORDER_PX,
  TABLE_ROW_HEIGHT,
} from "../../model/tableDefinition";

export const ROW_HOVER_BACKGROUND = "color-mix(in srgb, var(--color-card) 94%, var(--color-foreground))";
export const FOCUS_RING_CLASS = "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-primary/60";
export const FIELD_TRIGGER_CLASS = cn("flex h-8 w-full items-center gap-1 rounded-md text-left text-sm", FOCUS_RING_CLASS);
export const FIELD_VALUE_CLASS = "min-w-0 flex-1 truncate";
export const TABLE_ICON_BUTTON_CLASS = cn(
  "inline-flex size-7 items-center justify-center rounded-md text-muted-foreground hover:bg-muted hover:text-foreground",
  FOCUS_RING_CLASS,
);

export function TableFrame({ totalWidth, children }: { totalWidth: number; children: ReactNode }) {
  const minWidth = totalWidth + TABLE_FRAME_BORDER_PX;
  return (
    <div data-redesign-frame="" data-redesign-min-width={minWidth} className="rounded-xl border border-border bg-card" style={{ minWidth }}>
      {children}
    </div>
  );
}

export function TableSectionHeader({
  title,
  trailing,
  collapsed = false,
  height = SECTION_HEADER_HEIGHT,
  testId,
  background,
}: {
  title: ReactNode;
  trailing?: ReactNode;
  collapsed?: boolean;
  height?: number;
  testId?: string;
  background?: string;
}) {
  return (
    <div
      data-testid={testId}
      className={cn(
        "sticky left-0 top-0 z-20 flex items-center justify-between gap-3 border-b border-border bg-card px-4",
        collapsed ? "rounded-xl" : "rounded-t-xl",
      )}
      style={{ height, width: "var(--redesign-frame-w, 100%)", backgroundImage: background }}
    >
      <div className="flex min-w-0 items-center gap-2">{title}</div>
      <div className="flex shrink-0 items-center gap-1">{trailing}</div>
    </div>
  );
}

const stickyStyle = (geometry: TableGeometry, key: string): CSSProperties => {
  if (key === ACTIONS_COLUMN_KEY) return { position: "sticky", right: 0, zIndex: 2, background: "inherit" };
  const left = geometry.frozenLeft[key];
  return left === undefined ? {} : { position: "sticky", left, zIndex: 2, background: "inherit" };
};

export function ShotTableRow({
  geometry,
  selected,
  rail,
  children,
  height = TABLE_ROW_HEIGHT,
  shotId,
}: {
  geometry: TableGeometry;
  selected: boolean;
  rail: ReactNode;
  children: ReactNode;
  height?: number;
  shotId?: string;
}) {
  return (
    <div
      role="row"
      aria-selected={selected}
      data-shot-id={shotId}
      className={cn(
        "group/row grid border-b border-border/60 last:border-b-0",
        selected ? "bg-[color-mix(in_srgb,var(--color-card)_95%,var(--color-primary))]" : "bg-card hover:bg-[var(--row-hover)]",
      )}
      style={{ gridTemplateColumns: geometry.template, height, ["--row-hover" as string]: ROW_HOVER_BACKGROUND }}
    >
      {geometry.railWidth > 0 ? (
        <div role="cell" className="flex items-center justify-center gap-1" style={stickyStyle(geometry, RAIL_KEY)}>
          {rail}
        </div>
      ) : null}
      {children}
    </div>
  );
}

export function ShotTableCell({ colKey, geometry, children }: { colKey: string; geometry: TableGeometry; children?: ReactNode }) {
  const actions = colKey === ACTIONS_COLUMN_KEY;
  return (
    <div
      role="cell"
      data-col={colKey}
      className={cn("flex min-w-0 items-center", actions && "justify-center")}
      style={{ ...stickyStyle(geometry, colKey), ...(actions ? {} : { paddingLeft: CELL_LABEL_INSET, paddingRight: CELL_END_PADDING }) }}
    >
      {children}
    </div>
  );
}

export function RowCheckbox({ checked, onChange, label }: { checked: boolean; onChange: (checked: boolean) => void; label: string }) {
  return (
    <input
      type="checkbox"
      aria-label={label}
      checked={checked}
      onChange={(event) => onChange(event.target.checked)}
      className={cn(
        "size-4 accent-primary transition-transform checked:scale-100",
        checked ? "opacity-100" : "opacity-0 focus-visible:opacity-100 group-hover/row:opacity-100",
        FOCUS_RING_CLASS,
      )}
    />
  );
}

export function IconSpacer() {
  return <span aria-hidden="true" className="inline-block size-4" />;
}
