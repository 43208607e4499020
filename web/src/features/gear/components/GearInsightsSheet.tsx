// "Gear Insights": a right-hand sheet of the project's gear counts, priorities, dates and totals.
import type { ReactNode } from "react";

import { Drawer } from "@/components/primitives/Drawer";
import { cn } from "@/lib/util/cn";
import { builtInCategoryLabel } from "../model/departments";
import type { GearSummary, ProjectTechSummary } from "../model/equipment";
import { gearDateText } from "../model/gearListView";
import { groupPriorityCounts, highPriorityCount } from "../model/priority";
import { hasTechTotals } from "../model/techSummaryText";
import { GearTechCard } from "./GearTechSummary";

// The sheet is a desktop piece, so it always has the room of a small screen and up.
const SHEET_WIDTH_PX = 400;

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section aria-label={title} className="flex flex-col gap-2">
      <h3 className="text-sm font-medium">{title}</h3>
      {children}
    </section>
  );
}

function Tile({ label, value, danger = false }: { label: string; value: number; danger?: boolean }) {
  return (
    <div className="rounded-md border border-[var(--border-sub)] p-2">
      <p className="text-[11px] text-[var(--text-ter)]">{label}</p>
      <p className={cn("text-lg font-semibold tabular-nums", danger && "text-[var(--danger)]")}>{value}</p>
    </div>
  );
}

export function GearInsightsSheet({
  open,
  onOpenChange,
  summary,
  techSummary,
  intelligence,
}: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  summary: GearSummary | null;
  techSummary: ProjectTechSummary | null;
  /** "Gear Intelligence" for editors, supplied by the catalogue. */
  intelligence?: ReactNode;
}) {
  const high = highPriorityCount(summary?.by_urgency ?? []);
  return (
    <Drawer open={open} onOpenChange={onOpenChange}>
      <Drawer.Content placement="right" width={SHEET_WIDTH_PX} aria-describedby={undefined}>
        <Drawer.Title className="px-4 pt-4 text-base font-semibold">Gear Insights</Drawer.Title>
        <div className="flex flex-col gap-5 overflow-y-auto p-4">
          <div className="grid grid-cols-2 gap-2">
            <Tile label="Total items" value={summary?.total_items ?? 0} />
            <Tile label="Total quantity" value={summary?.total_quantity ?? 0} />
            <Tile label="Upcoming pickups" value={summary?.next_pickups.length ?? 0} />
            <Tile label="High priority" value={high} danger={high > 0} />
          </div>
          {techSummary && hasTechTotals(techSummary) ? <GearTechCard summary={techSummary} /> : null}
          <Section title="By department">
            {(summary?.by_department ?? []).map((row) => (
              <p key={row.department} className="flex justify-between text-[13px]">
                <span>{builtInCategoryLabel(row.department || "other")}</span>
                <span className="text-[var(--text-sec)]">
                  {row.count} items · {row.qty} units
                </span>
              </p>
            ))}
          </Section>
          <Section title="By priority">
            {groupPriorityCounts(summary?.by_urgency ?? []).map((row) => (
              <p key={row.value} className="flex justify-between text-[13px]">
                <span>{row.label}</span>
                <span className="text-[var(--text-sec)]">{row.count}</span>
              </p>
            ))}
          </Section>
          <Section title="Upcoming pickups (14 days)">
            {(summary?.next_pickups ?? []).map((row) => (
              <p key={row.id} className="flex justify-between text-[13px]">
                <span className="truncate">{row.name}</span>
                <span className="text-[var(--text-sec)]">{gearDateText(row.pickup_date)}</span>
              </p>
            ))}
          </Section>
          <Section title="Overdue dropoffs">
            {(summary?.overdue_dropoffs ?? []).map((row) => (
              <p key={row.id} className="flex justify-between text-[13px] text-[var(--danger)]">
                <span className="truncate">{row.name}</span>
                <span>{gearDateText(row.dropoff_date)}</span>
              </p>
            ))}
          </Section>
          {intelligence ? <Section title="Gear Intelligence">{intelligence}</Section> : null}
        </div>
      </Drawer.Content>
    </Drawer>
  );
}
