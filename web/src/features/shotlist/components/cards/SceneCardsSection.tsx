// One scene in the cards view: its heading and a grid of shot cards, which can be dragged within
// the grid and into another scene; editors end the grid with an "Add shot" tile.
import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import type { Scene, Shot } from "../../data/shotlistRows";
import type { RowServices } from "../table/rowServices";
import { SceneShotsDropZone } from "../dnd/SceneShotsDropZone";
import { SortableShot } from "../dnd/SortableShot";
import { ShotCard } from "./ShotCard";

const GRID_CLASSES: Record<number, string> = {
  1: "grid-cols-1",
  2: "grid-cols-1 sm:grid-cols-2",
  3: "grid-cols-1 sm:grid-cols-2 lg:grid-cols-3",
  4: "grid-cols-1 sm:grid-cols-2 lg:grid-cols-3 xl:grid-cols-4",
  5: "grid-cols-2 sm:grid-cols-3 lg:grid-cols-4 xl:grid-cols-5",
};

export function SceneCardsSection({
  scene,
  sceneNumber,
  title,
  shots,
  services,
  cardColumns,
  onAddShot,
}: {
  scene: Scene | null;
  sceneNumber: string | null;
  title: string;
  shots: readonly Shot[];
  services: RowServices;
  cardColumns: number;
  onAddShot: () => void;
}) {
  const pill = sceneNumber ? (scene?.setting ? `${scene.setting}. Scene ${sceneNumber}` : `Scene ${sceneNumber}`) : null;
  return (
    <section aria-label={title} data-scene-id={scene?.id} className="scene-container mb-8">
      <h2 className="mb-3 flex items-center gap-2 text-sm font-semibold">
        {sceneNumber ? <span className="rounded bg-primary/10 px-1.5 text-xs text-primary">Sc {sceneNumber}</span> : null}
        {title}
        <span className="text-xs font-normal text-muted-foreground">
          {shots.length} {shots.length === 1 ? "shot" : "shots"}
        </span>
      </h2>
      <SceneShotsDropZone
        sceneId={scene?.id ?? null}
        shotIds={shots.map((shot) => shot.id)}
        layout="grid"
        className={cn("grid min-h-16 gap-4 rounded-xl", GRID_CLASSES[cardColumns] ?? GRID_CLASSES[4])}
      >
        {shots.map((shot) => (
          <SortableShot key={shot.id} shotId={shot.id} sceneId={scene?.id ?? null} disabled={!services.canEdit}>
            {(handle) => <ShotCard shot={shot} scenePill={pill} services={services} dragHandle={handle} />}
          </SortableShot>
        ))}
        {services.canEdit ? (
          <button
            type="button"
            onClick={onAddShot}
            className="flex min-h-[180px] flex-col items-center justify-center gap-1 rounded-xl border border-dashed border-border text-sm text-muted-foreground hover:bg-muted"
          >
            <Icon name="plus" size="md" />
            Add shot
          </button>
        ) : null}
      </SceneShotsDropZone>
    </section>
  );
}
