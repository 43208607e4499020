// Screenplay elements that no shot is linked to yet.
import { useIncompleteTags } from "../../data/useScriptWidgets";
import { ProgressBar } from "../ProgressBar";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetShell } from "../WidgetShell";

export function IncompleteTagsWidget({ projectId }: { projectId: string }) {
  const query = useIncompleteTags(projectId);
  return (
    <WidgetShell widgetType="incomplete-tags">
      <WidgetQueryBody query={query} emptyText="Import a script to see untagged blocks" isEmpty={(tags) => !tags.total_blocks}>
        {(tags) => (
          <div className="flex h-full flex-col justify-center gap-1.5 text-xs">
            <span className="text-3xl font-semibold tabular-nums">{tags.unlinked_blocks}</span>
            <span className="text-muted-foreground">{`of ${tags.total_blocks} blocks unlinked`}</span>
            <ProgressBar percent={Math.min(tags.incomplete_percent, 100)} colour="warning" label="Blocks unlinked" />
            <div className="flex justify-between">
              <span>{`${Math.round(tags.incomplete_percent)}% incomplete`}</span>
              <span className="text-amber-600">{`${Math.round(100 - tags.incomplete_percent)}% linked`}</span>
            </div>
          </div>
        )}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
