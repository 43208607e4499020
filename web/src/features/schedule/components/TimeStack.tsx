// A timeline entry's start above its end, in the project's time format.
import { useTimeFormatter } from "@/lib/time/TimeFormatScope";
import { cn } from "@/lib/util/cn";

export function TimeStack({ start, end, compact = false }: { start: string; end: string; compact?: boolean }) {
  const formatTime = useTimeFormatter();
  return (
    <div className={cn("flex shrink-0 flex-col items-center tabular-nums leading-tight", compact ? "w-14 text-[11px]" : "w-16 text-xs")}>
      <span data-testid="timeline-start">{formatTime(start)}</span>
      <span aria-hidden className="my-0.5 h-2 w-px bg-border" />
      <span className="text-muted-foreground" data-testid="timeline-end">
        {formatTime(end)}
      </span>
    </div>
  );
}
