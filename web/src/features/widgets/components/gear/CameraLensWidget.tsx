// Camera and lens pairings of the shots, with how many shots use each.
import { plural } from "@/lib/util/plural";
import { useCameraLensShots } from "../../data/useEquipmentWidgets";
import { cameraLensPairs, configuredShots } from "../../model/crewGear";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetScrollArea } from "../WidgetScrollArea";
import { WidgetShell } from "../WidgetShell";

export function CameraLensWidget({ projectId }: { projectId: string }) {
  const query = useCameraLensShots(projectId);
  return (
    <WidgetShell widgetType="camera-lens">
      <WidgetQueryBody
        query={{ ...query, data: query.data ? configuredShots(query.data) : undefined }}
        emptyText="Assign camera and lens info to shots"
      >
        {(shots) => (
          <div className="flex h-full min-h-0 flex-col gap-2">
            <WidgetScrollArea>
              <ul className="flex flex-col gap-2">
                {cameraLensPairs(shots).map((pair) => (
                  <li key={`${pair.camera}\u0000${pair.lens}`} className="rounded-lg border border-border p-2 text-xs">
                    <div className="truncate font-medium">{pair.camera}</div>
                    <div className="truncate text-destructive">{pair.lens}</div>
                    <div className="text-muted-foreground">{plural(pair.count, "shot")}</div>
                  </li>
                ))}
              </ul>
            </WidgetScrollArea>
            <p className="text-[11px] text-muted-foreground">{plural(shots.length, "configured shot")}</p>
          </div>
        )}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
