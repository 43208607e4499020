// Gear intelligence: weight, power, circuits and catalogue links of the project's gear.
import { Icon } from "@/components/icons/Icon";
import { useProjectTechSummary } from "@/features/gear/data/useGearSummaries";
import { cn } from "@/lib/util/cn";
import { useWidgetSize } from "../../context/widgetContexts";
import { isWideSize } from "../../model/sizes";
import { gearIntelFooter, gearIntelTiles, gearIntelWarnings, specCoverage } from "../../model/crewGear";
import { ProgressBar } from "../ProgressBar";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetShell } from "../WidgetShell";

export function GearIntelWidget({ projectId }: { projectId: string }) {
  const query = useProjectTechSummary(projectId);
  const size = useWidgetSize();
  const wide = isWideSize(size);
  return (
    <WidgetShell widgetType="gear-intel">
      <WidgetQueryBody query={query} emptyText="Add equipment to see intelligence" isEmpty={(s) => !s.item_count}>
        {(summary) => {
          const coverage = specCoverage(summary);
          const footer = wide ? gearIntelFooter(summary) : null;
          return (
            <div className="flex h-full min-h-0 flex-col gap-2 overflow-y-auto text-xs">
              <ul className={cn("grid gap-2", wide ? "grid-cols-4" : "grid-cols-2")}>
                {gearIntelTiles(summary).map((tile) => (
                  <li key={tile.label} className="rounded-lg border border-border p-2">
                    <div className="flex items-center gap-1 text-[10px] uppercase text-muted-foreground">
                      <Icon name={tile.icon} size="xs" />
                      {tile.label}
                    </div>
                    <div className="font-semibold tabular-nums">{tile.value}</div>
                  </li>
                ))}
              </ul>
              <div className="flex flex-col gap-1">
                <div className="flex justify-between">
                  <span>Spec coverage</span>
                  <span className="tabular-nums">{`${coverage.percent}%`}</span>
                </div>
                <ProgressBar percent={coverage.share * 100} label="Spec coverage" />
              </div>
              {gearIntelWarnings(summary).map((warning) => (
                <p
                  key={warning}
                  className="rounded-md border border-amber-500/40 bg-amber-500/10 px-2 py-1 text-amber-700 dark:text-amber-400"
                >
                  {warning}
                </p>
              ))}
              {footer ? <p className="text-muted-foreground">{footer}</p> : null}
            </div>
          );
        }}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
