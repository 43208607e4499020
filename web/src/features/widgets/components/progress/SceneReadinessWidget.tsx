// Scene readiness: how many screenplay scenes have shots with durations, and why the others don't.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { plural } from "@/lib/util/plural";
import { useSceneReadiness } from "../../data/useProgressWidgets";
import { readinessReasons, readinessSummary, readinessTone, type SceneReadinessRow } from "../../model/progress";
import { ProgressBar } from "../ProgressBar";
import { useContainerWidth } from "../useContainerWidth";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetScrollArea } from "../WidgetScrollArea";
import { WidgetShell } from "../WidgetShell";

const TONE_COLOUR = { success: "success", warning: "warning", destructive: "destructive-70" } as const;

function ReadinessRow({ row, compact }: { row: SceneReadinessRow; compact: boolean }) {
  const [open, setOpen] = useState(false);
  const line = (
    <>
      <Icon
        name={row.is_ready ? "circle-check" : "triangle-alert"}
        size="sm"
        className={row.is_ready ? "text-emerald-500" : "text-amber-500"}
      />
      <span className="w-8 shrink-0 font-medium tabular-nums">{row.scene_number ?? ""}</span>
      {compact ? null : <span className="min-w-0 flex-1 truncate">{row.heading?.trim() || "—"}</span>}
      <span className="ml-auto shrink-0 text-muted-foreground">{plural(row.shot_count, "shot")}</span>
    </>
  );
  if (row.is_ready) return <li className="flex items-center gap-2 py-1 text-xs">{line}</li>;
  return (
    <li className="text-xs">
      <button type="button" className="flex w-full items-center gap-2 py-1 text-left" aria-expanded={open} onClick={() => setOpen(!open)}>
        {line}
      </button>
      {open ? (
        <ul className="mb-1 ml-6 flex flex-col gap-0.5 text-muted-foreground">
          {readinessReasons(row).map((reason) => (
            <li key={reason} className="flex items-center gap-1.5">
              <Icon name="clock" size="xs" className="text-amber-500" />
              {reason}
            </li>
          ))}
        </ul>
      ) : null}
    </li>
  );
}

function ReadinessBody({ rows }: { rows: readonly SceneReadinessRow[] }) {
  const { ref, isCompact } = useContainerWidth();
  const summary = readinessSummary(rows);
  return (
    <div ref={ref} className="flex h-full min-h-0 flex-col gap-2">
      <div className="flex items-center gap-3">
        <span className="text-sm">
          <span className="font-semibold tabular-nums">{`${summary.ready}/${summary.total}`}</span>
          <span className="ml-1 text-muted-foreground">scenes ready</span>
        </span>
        <ProgressBar
          percent={summary.percent}
          colour={TONE_COLOUR[readinessTone(summary.percent)]}
          className="flex-1"
          label="Scenes ready"
        />
        <span className="text-xs tabular-nums">{`${summary.percent}%`}</span>
      </div>
      <WidgetScrollArea>
        <ul>
          {rows.map((row, index) => (
            <ReadinessRow key={`${row.scene_number ?? ""}-${index}`} row={row} compact={isCompact} />
          ))}
        </ul>
      </WidgetScrollArea>
    </div>
  );
}

export function SceneReadinessWidget({ projectId }: { projectId: string }) {
  const query = useSceneReadiness(projectId);
  return (
    <WidgetShell widgetType="scene-readiness">
      <WidgetQueryBody query={query} emptyText="Import a script to see scene readiness">
        {(rows) => <ReadinessBody rows={rows} />}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
