// Power draw: the gear's total watts, the amps and circuits it needs at 120 V and 240 V.
import { Icon } from "@/components/icons/Icon";
import { useProjectTechSummary } from "@/features/gear/data/useGearSummaries";
import { cn } from "@/lib/util/cn";
import { useWidgetSize } from "../../context/widgetContexts";
import { isWideSize } from "../../model/sizes";
import { kilowattText, powerCircuitCards, powerWarnings } from "../../model/crewGear";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetShell } from "../WidgetShell";

export function PowerDrawWidget({ projectId }: { projectId: string }) {
  const query = useProjectTechSummary(projectId);
  const size = useWidgetSize();
  return (
    <WidgetShell widgetType="power-draw">
      <WidgetQueryBody query={query} emptyText="Link gear to catalog to see power draw" isEmpty={(s) => !s.total_watts}>
        {(summary) => (
          <div className="flex h-full min-h-0 flex-col gap-2 overflow-y-auto text-xs">
            <div className="flex items-baseline gap-1.5">
              <Icon name="zap" size="md" className="self-center text-amber-500" />
              <span className="text-2xl font-semibold tabular-nums">{summary.total_watts}</span>
              <span>W</span>
              {kilowattText(summary.total_watts) ? (
                <span className="text-muted-foreground">{kilowattText(summary.total_watts)}</span>
              ) : null}
            </div>
            <ul className={cn("grid gap-2", isWideSize(size) ? "grid-cols-2" : "grid-cols-1")}>
              {powerCircuitCards(summary).map((card) => (
                <li key={card.label} className="rounded-lg border border-border p-2">
                  <div className="text-[10px] uppercase text-muted-foreground">{card.label}</div>
                  <div className="font-semibold tabular-nums">{card.amps}</div>
                  <div className="text-muted-foreground">{card.circuits}</div>
                </li>
              ))}
            </ul>
            {powerWarnings(summary).map((warning) => (
              <p
                key={warning}
                className="rounded-md border border-amber-500/40 bg-amber-500/10 px-2 py-1 text-amber-700 dark:text-amber-400"
              >
                {warning}
              </p>
            ))}
          </div>
        )}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
