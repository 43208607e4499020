// One chosen scene printed the way a screenplay page sets it.
import { useState } from "react";

import { cn } from "@/lib/util/cn";
import { useProjectScriptScenes, useScriptPage, type ScriptBlockRow } from "../../data/useScriptWidgets";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetEmptyState, WidgetError, WidgetLoading } from "../WidgetStates";
import { WidgetShell } from "../WidgetShell";
import { ScriptSceneSelect } from "./ScriptSceneSelect";

const BLOCK_STYLE: Readonly<Record<string, string>> = {
  "scene-heading": "mt-3 uppercase",
  action: "text-[11px] text-muted-foreground",
  dialogue: "mx-auto max-w-[280px] text-center",
  character: "mt-3 text-center uppercase text-destructive",
  parenthetical: "text-center italic text-muted-foreground",
  transition: "text-right uppercase",
};

const blockText = (block: ScriptBlockRow) => (block.type === "character" ? (block.character ?? "") : block.content);

function Page({ projectId, sceneId }: { projectId: string; sceneId: string }) {
  const query = useScriptPage(projectId, sceneId);
  return (
    <WidgetQueryBody query={query} emptyText="No blocks in this scene" isEmpty={(page) => page.blocks.length === 0}>
      {(page) => (
        <div className="min-h-0 flex-1 overflow-y-auto text-xs" style={{ fontFamily: '"Courier New", Courier, monospace' }}>
          <p className="font-semibold uppercase">{page.heading}</p>
          {page.blocks.map((block) => (
            <p key={block.order_index} className={cn("whitespace-pre-wrap", BLOCK_STYLE[block.type] ?? "text-[11px]")}>
              {blockText(block)}
            </p>
          ))}
        </div>
      )}
    </WidgetQueryBody>
  );
}

export function ScriptPageWidget({ projectId }: { projectId: string }) {
  const scenes = useProjectScriptScenes(projectId);
  const [sceneId, setSceneId] = useState<string | null>(null);
  let body;
  if (scenes.isLoading) body = <WidgetLoading />;
  else if (scenes.isError) body = <WidgetError onRetry={() => void scenes.refetch()} />;
  else if (!sceneId)
    body = <WidgetEmptyState message={scenes.data?.length ? "Select a scene to view its page" : "Import a script to view pages"} />;
  else body = <Page projectId={projectId} sceneId={sceneId} />;
  return (
    <WidgetShell widgetType="script-page">
      <ScriptSceneSelect scenes={scenes.data ?? []} value={sceneId} onChange={setSceneId} />
      {body}
    </WidgetShell>
  );
}
