// The lighting list: each lamp with its quantity, status and notes.
import { useLightingSetup } from "../../data/useEquipmentWidgets";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetScrollArea } from "../WidgetScrollArea";
import { WidgetShell } from "../WidgetShell";

export function LightingSetupWidget({ projectId }: { projectId: string }) {
  const query = useLightingSetup(projectId);
  return (
    <WidgetShell widgetType="lighting-setup">
      <WidgetQueryBody query={query} emptyText="Add lighting setups to your equipment list">
        {(items) => (
          <WidgetScrollArea>
            <ul className="flex flex-col gap-2">
              {items.map((item) => (
                <li key={item.id} className="flex items-start gap-2 text-xs">
                  <span
                    aria-hidden
                    className="mt-0.5 size-3 shrink-0 rounded-full"
                    style={{ background: "radial-gradient(circle, #fde68a 0%, #f59e0b 60%, transparent 100%)" }}
                  />
                  <div className="min-w-0 flex-1">
                    <div className="truncate font-medium">
                      {item.name}
                      {(item.quantity ?? 1) > 1 ? <span className="ml-1 text-muted-foreground">{`×${item.quantity}`}</span> : null}
                    </div>
                    <div className="text-muted-foreground">{item.status || "pending"}</div>
                    {item.notes ? <div className="truncate text-muted-foreground">{item.notes}</div> : null}
                  </div>
                </li>
              ))}
            </ul>
          </WidgetScrollArea>
        )}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
