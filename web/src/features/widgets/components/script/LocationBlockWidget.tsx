// The screenplay's places, from its scene headings, in order of first appearance.
import { Icon } from "@/components/icons/Icon";
import { useScriptLocations } from "../../data/useScriptWidgets";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetScrollArea } from "../WidgetScrollArea";
import { WidgetShell } from "../WidgetShell";

export function LocationBlockWidget({ projectId }: { projectId: string }) {
  const query = useScriptLocations(projectId);
  return (
    <WidgetShell widgetType="location-block">
      <WidgetQueryBody query={query} emptyText="Import a script with INT/EXT scene headings">
        {(locations) => (
          <WidgetScrollArea>
            <ul className="flex flex-col gap-2">
              {locations.map((location) => (
                <li key={location} className="flex items-center gap-2 rounded-lg border border-border p-2 text-xs">
                  <Icon name="map-pin" size="sm" className="text-destructive" />
                  <div className="min-w-0">
                    <div className="truncate font-medium">{location}</div>
                    <div className="text-muted-foreground">Script-derived location</div>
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
