// The gear case: confirmed items per category, one card each.
import { capitalised } from "@/lib/util/capitalised";
import { cn } from "@/lib/util/cn";
import { useEquipmentByCategory } from "../../data/useEquipmentWidgets";
import { gearCategories } from "../../model/crewGear";
import { ProgressBar } from "../ProgressBar";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetScrollArea } from "../WidgetScrollArea";
import { WidgetShell } from "../WidgetShell";

export function GearCaseWidget({ projectId }: { projectId: string }) {
  const query = useEquipmentByCategory(projectId);
  return (
    <WidgetShell widgetType="gear-case">
      <WidgetQueryBody query={query} emptyText="Add equipment to your gear case">
        {(items) => (
          <WidgetScrollArea>
            <ul className="grid grid-cols-2 gap-2">
              {gearCategories(items).map((group) => {
                const complete = group.confirmed === group.total;
                return (
                  <li
                    key={group.category}
                    data-category={group.category}
                    className={cn(
                      "flex flex-col gap-1 rounded-lg border p-2 text-xs",
                      complete ? "border-emerald-500/40 bg-emerald-500/5" : "border-amber-500/40 bg-amber-500/5",
                    )}
                  >
                    <div className="flex justify-between">
                      <span className="truncate font-medium">{capitalised(group.category)}</span>
                      <span className="tabular-nums text-muted-foreground">{`${group.confirmed}/${group.total}`}</span>
                    </div>
                    <ProgressBar percent={group.percent} height={4} colour={complete ? "success" : "warning"} label={group.category} />
                    <span className="tabular-nums text-muted-foreground">{`${Math.round(group.percent)}%`}</span>
                  </li>
                );
              })}
            </ul>
          </WidgetScrollArea>
        )}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
