// A person's answers per shoot day as round "D<n>" chips; editors click one to move it along.
import { formatShootDate } from "@/features/schedule/model/shootDays";
import { cn } from "@/lib/util/cn";
import type { AvailabilityStatus } from "../model/availability";

const CHIP_LOOK: Record<AvailabilityStatus | "none", string> = {
  available: "bg-[var(--success)] text-white border-transparent",
  tentative: "bg-[var(--warning)] text-white border-transparent",
  unavailable: "bg-[var(--danger)] text-white border-transparent",
  none: "border-[var(--border)] text-[var(--text-ter)]",
};

export interface ChipDay {
  id: string;
  date: string;
  dayNumber: number;
}

export function dayTooltip(day: ChipDay, status: AvailabilityStatus | null): string {
  const date = formatShootDate(day.date);
  return `Day ${day.dayNumber}${date ? ` (${date})` : ""}${status ? ` (${status})` : ""}`;
}

export function AvailabilityChips({
  days,
  statusOf,
  onCycle,
}: {
  days: readonly ChipDay[];
  statusOf: (shootDayId: string) => AvailabilityStatus | null;
  /** Absent for people who may not change answers: the chips are plain marks then. */
  onCycle?: (shootDayId: string) => void;
}) {
  if (days.length === 0) return <span className="text-[var(--text-ter)]">-</span>;
  return (
    <span className="flex flex-wrap gap-1" data-rk-availability>
      {days.map((day) => {
        const status = statusOf(day.id);
        const look = cn(
          "inline-flex h-6 min-w-6 items-center justify-center rounded-full border px-1 text-[10px] font-medium",
          CHIP_LOOK[status ?? "none"],
        );
        const title = dayTooltip(day, status);
        return onCycle ? (
          <button
            key={day.id}
            type="button"
            className={look}
            title={title}
            aria-label={title}
            data-status={status ?? "none"}
            onClick={(event) => {
              event.stopPropagation();
              onCycle(day.id);
            }}
          >
            D{day.dayNumber}
          </button>
        ) : (
          <span key={day.id} className={look} title={title} data-status={status ?? "none"}>
            D{day.dayNumber}
          </span>
        );
      })}
    </span>
  );
}
