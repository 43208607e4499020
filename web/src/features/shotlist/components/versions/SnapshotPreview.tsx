// A saved version's scenes and shots, read-only, over the versions panel.
import { Icon } from "@/components/icons/Icon";

import { byPosition, type ShotlistVersion } from "../../data/shotlistRows";
import { TABLE_ICON_BUTTON_CLASS } from "../table/TableGrid";

export function SnapshotPreview({ version, onClose }: { version: ShotlistVersion; onClose: () => void }) {
  const scenes = byPosition(version.snapshot_data.scenes ?? []);
  const shots = byPosition(version.snapshot_data.shots ?? []);
  return (
    <div className="absolute inset-0 flex flex-col bg-card" role="dialog" aria-label="Snapshot preview">
      <div className="flex items-center justify-between border-b border-border px-4 py-3">
        <h3 className="text-sm font-semibold">Snapshot preview</h3>
        <button type="button" aria-label="Close preview" onClick={onClose} className={TABLE_ICON_BUTTON_CLASS}>
          <Icon name="x" size="md" />
        </button>
      </div>
      <div className="flex-1 overflow-y-auto p-4 text-sm">
        {scenes.length === 0 && shots.length === 0 ? (
          <p className="text-muted-foreground">No data in this snapshot. Save a version after adding scenes and shots.</p>
        ) : (
          scenes.map((scene) => {
            const sceneShots = shots.filter((shot) => shot.shotlist_scene_id === scene.id);
            return (
              <section key={scene.id} className="mb-4">
                <h4 className="flex gap-2 font-medium">
                  <span className="uppercase text-primary">{scene.setting}</span>
                  <span>{scene.name}</span>
                  <span className="text-muted-foreground">{scene.time_of_day}</span>
                </h4>
                {sceneShots.length === 0 ? (
                  <p className="text-muted-foreground">No shots</p>
                ) : (
                  <ul>
                    {sceneShots.map((shot) => (
                      <li key={shot.id} className="flex items-center gap-2 py-1">
                        <span className="w-10 shrink-0 font-medium">{shot.shot_number || "—"}</span>
                        <span className="min-w-0 flex-1 truncate">{shot.description || "—"}</span>
                        <span className="text-muted-foreground">{shot.type}</span>
                        <span
                          className={
                            shot.status === "completed" ? "rounded bg-emerald-500/15 px-1.5 text-emerald-700" : "rounded bg-muted px-1.5"
                          }
                        >
                          {shot.status || "none"}
                        </span>
                      </li>
                    ))}
                  </ul>
                )}
              </section>
            );
          })
        )}
      </div>
    </div>
  );
}
