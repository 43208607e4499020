// The current block: its icon, label, length, state and, while it runs, when it started.
import { Icon } from "@/components/icons/Icon";
import { useTimeFormatter } from "@/lib/time/TimeFormatScope";
import type { BlockStatus } from "../model/onSetIds";
import type { SetViewBlock } from "../model/setViewItems";
import { blockLengthText } from "../model/setViewText";
import { blockIcon } from "./blockIcon";

const BADGE: Record<BlockStatus, string> = { not_started: "Not Started", in_progress: "In Progress", completed: "Done" };

export function SetBlockCard({ block }: { block: SetViewBlock }) {
  const formatTime = useTimeFormatter();
  return (
    <article
      data-testid="set-block-card"
      data-status={block.status}
      className="rounded-2xl border-2 border-[var(--border)] bg-[var(--bg-elevated)] p-4"
    >
      <div className="flex items-center gap-3">
        <Icon name={blockIcon(block.type)} size="lg" className="text-[var(--text-sec)]" />
        <div className="min-w-0 flex-1">
          <h2 className="text-2xl font-semibold text-[var(--text-pri)]">{block.label}</h2>
          <p className="text-sm text-[var(--text-sec)]">{blockLengthText(block.durationMinutes)}</p>
        </div>
        <span className="rounded-full border border-[var(--border)] px-2 py-0.5 text-xs text-[var(--text-sec)]">{BADGE[block.status]}</span>
      </div>
      {block.status === "in_progress" && block.startedAt ? (
        <p className="mt-3 text-sm text-amber-600">Started {formatTime(new Date(block.startedAt))}</p>
      ) : null}
    </article>
  );
}
