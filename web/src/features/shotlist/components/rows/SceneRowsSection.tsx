// One scene in the rows view: a line with the scene's number, name, setting and time of day, then
// one compact row per shot with its status, ID, description and camera facts. Rows are not dragged.
import { StatusRing } from "@/components/primitives/StatusRing/StatusRing";
import { Button } from "@/components/primitives/Button";
import type { Scene, Shot } from "../../data/shotlistRows";
import { formatDuration } from "../../model/durationUtils";
import { nextShotStatus, normaliseShotStatus } from "../../model/shotStatus";
import type { RowServices } from "../table/rowServices";

function facts(shot: Shot): string {
  const parts = [
    shot.type,
    shot.angle,
    shot.movement,
    shot.camera,
    shot.lens,
    shot.duration ? formatDuration(shot.duration) : null,
    shot.cast_members,
  ];
  return parts.filter((part): part is string => typeof part === "string" && part !== "").join(" · ");
}

export function SceneRowsSection({
  scene,
  sceneNumber,
  title,
  shots,
  services,
  onAddShot,
}: {
  scene: Scene | null;
  sceneNumber: string | null;
  title: string;
  shots: readonly Shot[];
  services: RowServices;
  onAddShot: () => void;
}) {
  return (
    <section aria-label={title} data-scene-id={scene?.id} className="scene-container mb-6">
      <h2 className="flex items-center gap-2 border-b border-border py-2 text-sm font-semibold">
        {sceneNumber ? <span className="text-xs text-primary">Sc {sceneNumber}</span> : null}
        {title}
        {scene ? <span className="rounded bg-muted px-1.5 text-[11px] font-normal">{scene.setting}</span> : null}
        {scene ? <span className="rounded bg-muted px-1.5 text-[11px] font-normal">{scene.time_of_day}</span> : null}
        <span className="text-xs font-normal text-muted-foreground">
          {shots.length} {shots.length === 1 ? "shot" : "shots"}
        </span>
      </h2>
      <ul>
        {shots.map((shot) => (
          <li
            key={shot.id}
            data-shot-id={shot.id}
            className="grid grid-cols-[80px_minmax(280px,1fr)_auto] items-center gap-3 border-b border-border/60 py-1.5 text-sm"
          >
            <span className="flex items-center gap-2 tabular-nums">
              <StatusRing
                status={normaliseShotStatus(shot.status)}
                size={16}
                disabled={!services.canEdit}
                onClick={() => services.updateShot(shot.id, { status: nextShotStatus(shot.status) })}
              />
              {shot.shot_number || "—"}
            </span>
            {shot.description ? (
              <span className="truncate">{shot.description}</span>
            ) : (
              <span className="italic text-muted-foreground">No description</span>
            )}
            <span className="truncate text-xs text-muted-foreground">{facts(shot)}</span>
          </li>
        ))}
      </ul>
      {services.canEdit ? (
        <Button size="sm" variant="ghost" className="mt-1" onClick={onAddShot}>
          Add shot
        </Button>
      ) : null}
    </section>
  );
}
