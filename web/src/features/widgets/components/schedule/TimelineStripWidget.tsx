// The shoot days as a horizontal strip of cards, today's highlighted.
import { format } from "date-fns";

import { useCallsheets } from "@/features/callsheets/data/useCallsheets";
import { useNow } from "@/lib/time/useNow";
import { cn } from "@/lib/util/cn";
import { plural } from "@/lib/util/plural";
import { useWidgetShootDays } from "../../data/useScheduleWidgets";
import { calendarDay, latestCallsheetTitle, shootDayHeading } from "../../model/schedule";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetShell } from "../WidgetShell";

export function TimelineStripWidget({ projectId }: { projectId: string }) {
  const query = useWidgetShootDays(projectId);
  const { callsheets: sheets } = useCallsheets(projectId);
  const today = format(useNow(), "yyyy-MM-dd");
  return (
    <WidgetShell widgetType="timeline-strip">
      <WidgetQueryBody query={query} emptyText="Add shoot days on the Schedule page to see the timeline">
        {(days) => (
          <ol className="flex h-full items-stretch gap-2 overflow-x-auto pb-1">
            {days.map((day, index) => (
              <li
                key={day.id}
                aria-current={day.date === today ? "date" : undefined}
                className={cn(
                  "flex min-w-[120px] shrink-0 flex-col justify-center gap-1 rounded-lg border p-2 text-xs",
                  day.date === today ? "border-primary bg-primary/10" : "border-border",
                )}
              >
                <span className="truncate font-semibold">
                  {shootDayHeading(index + 1, latestCallsheetTitle(day.id, sheets), day.label)}
                </span>
                <span className="text-muted-foreground">{format(calendarDay(day.date), "MMM d, yyyy")}</span>
                <span className="text-muted-foreground">{plural(day.shoot_day_shots.length, "shot")}</span>
              </li>
            ))}
          </ol>
        )}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
