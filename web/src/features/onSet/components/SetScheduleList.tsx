// The whole day at a glance: every item with its running number and a status dot; tapping one
// moves the view to it.
import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import type { SetViewItem } from "../model/setViewItems";
import { shotTitle } from "../model/setViewText";
import { blockIcon } from "./blockIcon";

const FAINT = "bg-[var(--text-ter)] opacity-60";
const SHOT_DOT: Record<string, string> = {
  completed: "bg-emerald-500",
  in_progress: "bg-amber-500 animate-pulse",
  hold: "bg-amber-400",
  skipped: FAINT,
  not_started: "bg-[var(--text-ter)] opacity-30",
};
const BLOCK_DOT: Record<string, string> = { completed: "bg-emerald-500", in_progress: "bg-amber-500 animate-pulse", not_started: FAINT };

function itemText(item: SetViewItem, runningNumber: number): string {
  if (item.type === "block") return item.block.label;
  const title = shotTitle(item.shot.shot_number, runningNumber);
  return item.shot.description ? `${title} · ${item.shot.description}` : title;
}

export function SetScheduleList({
  items,
  current,
  onPick,
}: {
  items: readonly SetViewItem[];
  current: number;
  onPick: (index: number) => void;
}) {
  return (
    <section aria-labelledby="set-view-schedule-heading" className="mt-6">
      <h3 id="set-view-schedule-heading" className="mb-2 text-sm font-semibold text-[var(--text-sec)]">
        Schedule
      </h3>
      <ol className="flex flex-col gap-1" data-testid="set-schedule-list">
        {items.map((item, index) => {
          const status = item.type === "shot" ? item.shot.execution_status : item.block.status;
          return (
            <li key={item.type === "shot" ? `shot:${item.shot.shot_id}` : `block:${item.block.id}`}>
              <button
                type="button"
                onClick={() => onPick(index)}
                aria-current={index === current ? "step" : undefined}
                data-status={status}
                className={cn(
                  "flex w-full items-center gap-2 rounded-lg px-2 py-2 text-left text-sm",
                  index === current ? "bg-[var(--bg-hover)] font-medium text-[var(--text-pri)]" : "text-[var(--text-sec)]",
                )}
              >
                <span className="w-6 shrink-0 text-right tabular-nums text-[var(--text-ter)]">{index + 1}</span>
                {item.type === "block" ? <Icon name={blockIcon(item.block.type)} size="sm" /> : null}
                <span className="min-w-0 flex-1 truncate">{itemText(item, index + 1)}</span>
                <span aria-hidden className={cn("h-2 w-2 shrink-0 rounded-full", (item.type === "shot" ? SHOT_DOT : BLOCK_DOT)[status])} />
              </button>
            </li>
          );
        })}
      </ol>
    </section>
  );
}
