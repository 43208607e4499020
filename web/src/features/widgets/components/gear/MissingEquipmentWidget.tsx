// Gear still missing or needed, by category.
import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import { useMissingEquipment } from "../../data/useEquipmentWidgets";
import { missingStatusTone } from "../../model/crewGear";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetScrollArea } from "../WidgetScrollArea";
import { WidgetShell } from "../WidgetShell";

const CHIP = {
  red: "bg-destructive/15 text-destructive",
  amber: "bg-amber-500/15 text-amber-600",
  blue: "bg-blue-500/15 text-blue-600",
} as const;

export function MissingEquipmentWidget({ projectId }: { projectId: string }) {
  const query = useMissingEquipment(projectId);
  return (
    <WidgetShell widgetType="missing-equipment">
      <WidgetQueryBody query={query} emptyText="Add equipment to your gear list">
        {(items) => (
          <WidgetScrollArea>
            <ul className="flex flex-col gap-1.5">
              {items.map((item) => (
                <li key={item.id} className="flex items-center gap-2 text-xs">
                  <Icon name="triangle-alert" size="sm" className="text-amber-500" />
                  <div className="min-w-0 flex-1">
                    <div className="truncate font-medium">{item.name || "Unknown item"}</div>
                    <div className="truncate text-muted-foreground">{item.category || "uncategorized"}</div>
                  </div>
                  <span className={cn("rounded-full px-2 py-0.5 text-[10px] font-medium", CHIP[missingStatusTone(item.status)])}>
                    {item.status || "unknown"}
                  </span>
                </li>
              ))}
            </ul>
          </WidgetScrollArea>
        )}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
