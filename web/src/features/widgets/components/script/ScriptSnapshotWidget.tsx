// The screenplay at a glance: its title, scene, page and element counts, how far the shot list
// reaches it, and its characters.
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { cn } from "@/lib/util/cn";
import { useScriptCoverageComparison, useScriptSnapshot } from "../../data/useScriptWidgets";
import { charactersLine, coverageTooltip } from "../../model/scriptStats";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetShell } from "../WidgetShell";

function Tile({ label, value, className }: { label: string; value: string | number; className?: string }) {
  return (
    <div className="rounded-lg border border-border p-2" data-tile={label}>
      <div className="text-[10px] uppercase text-muted-foreground">{label}</div>
      <div className={cn("font-semibold tabular-nums", className)}>{value}</div>
    </div>
  );
}

export function ScriptSnapshotWidget({ projectId }: { projectId: string }) {
  const query = useScriptSnapshot(projectId);
  const coverage = useScriptCoverageComparison(projectId);
  const comparison = coverage.data;
  return (
    <WidgetShell widgetType="script-snapshot">
      <WidgetQueryBody query={query} emptyText="Import a script to see the snapshot">
        {(snapshot) => (
          <div className="flex h-full min-h-0 flex-col gap-2 overflow-y-auto text-xs">
            <span className="truncate text-sm font-medium">{snapshot.script_title || "Untitled script"}</span>
            <div className="grid grid-cols-4 gap-2">
              <Tile label="Scenes" value={snapshot.scene_count} />
              <Tile label="Pages" value={snapshot.page_est} />
              <Tile label="Blocks" value={snapshot.block_count} />
              {comparison ? (
                <LabeledTooltip label={coverageTooltip(comparison)}>
                  <div tabIndex={0} aria-label={coverageTooltip(comparison)}>
                    <Tile
                      label="Covered"
                      value={`${comparison.coveredScenes}/${comparison.scriptScenes}`}
                      className={comparison.agrees ? undefined : "text-amber-600"}
                    />
                  </div>
                </LabeledTooltip>
              ) : (
                <Tile label="Covered" value="..." />
              )}
            </div>
            {snapshot.characters.length ? <p className="text-muted-foreground">{charactersLine(snapshot.characters)}</p> : null}
          </div>
        )}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
