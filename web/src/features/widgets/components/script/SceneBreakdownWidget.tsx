// The full breakdown of one chosen scene: its text, element and shot counts, and its shots.
import { useState } from "react";

import { cn } from "@/lib/util/cn";
import { useProjectScriptScenes, useSceneBreakdown } from "../../data/useScriptWidgets";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetEmptyState, WidgetError, WidgetLoading } from "../WidgetStates";
import { WidgetShell } from "../WidgetShell";
import { ScriptSceneSelect } from "./ScriptSceneSelect";

const STATUS_DOT: Readonly<Record<string, string>> = { completed: "bg-emerald-500", in_progress: "bg-amber-500" };

function Breakdown({ projectId, sceneId }: { projectId: string; sceneId: string }) {
  const query = useSceneBreakdown(projectId, sceneId);
  return (
    <WidgetQueryBody query={query} emptyText="No data for this scene">
      {({ scene, blocks, shots }) => (
        <div className="flex min-h-0 flex-1 flex-col gap-2 overflow-y-auto text-xs">
          <div className="flex items-baseline gap-2">
            <span className="font-semibold text-destructive">{`SC-${scene.scene_number ?? "-"}`}</span>
            <span className="truncate font-medium">{scene.heading}</span>
          </div>
          {scene.content ? <p className="line-clamp-3 text-muted-foreground">{scene.content}</p> : null}
          <div className="grid grid-cols-2 gap-2">
            {(
              [
                ["Blocks", blocks.length],
                ["Shots", shots.length],
              ] as const
            ).map(([label, count]) => (
              <div key={label} className="rounded-lg border border-border p-2" data-tile={label}>
                <div className="text-[10px] uppercase text-muted-foreground">{label}</div>
                <div className="font-semibold tabular-nums">{count}</div>
              </div>
            ))}
          </div>
          {shots.length ? (
            <ul className="grid grid-cols-2 gap-1.5">
              {shots.map((shot) => (
                <li key={shot.id} className="flex items-center gap-1.5 rounded-md border border-border p-1.5">
                  <span className={cn("size-1.5 shrink-0 rounded-full", STATUS_DOT[shot.status ?? ""] ?? "bg-muted-foreground/40")} />
                  <span className="font-medium tabular-nums">{shot.shot_number || "?"}</span>
                  <span className="truncate text-muted-foreground">{shot.description || shot.type}</span>
                </li>
              ))}
            </ul>
          ) : null}
        </div>
      )}
    </WidgetQueryBody>
  );
}

export function SceneBreakdownWidget({ projectId }: { projectId: string }) {
  const scenes = useProjectScriptScenes(projectId);
  const [sceneId, setSceneId] = useState<string | null>(null);
  let body;
  if (scenes.isLoading) body = <WidgetLoading />;
  else if (scenes.isError) body = <WidgetError onRetry={() => void scenes.refetch()} />;
  else if (!sceneId) body = <WidgetEmptyState message="Select a scene to view its full breakdown" />;
  else body = <Breakdown projectId={projectId} sceneId={sceneId} />;
  return (
    <WidgetShell widgetType="scene-breakdown">
      <ScriptSceneSelect scenes={scenes.data ?? []} value={sceneId} onChange={setSceneId} />
      {body}
    </WidgetShell>
  );
}
