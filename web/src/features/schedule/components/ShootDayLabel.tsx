// A day's name wherever one is shown: "Day 3 of 12 (14/03/2026)".
import { cn } from "@/lib/util/cn";
import { dayNumberText, formatShootDate, type DayFormat } from "../model/shootDays";

export interface ShootDayLabelProps {
  dayNumber: number;
  totalDays?: number;
  date?: string | Date | null;
  dayFormat?: DayFormat;
  variant?: "default" | "callsheetHeader";
  className?: string;
}

export function ShootDayLabel({ dayNumber, totalDays, date, dayFormat = "of", variant = "default", className = "" }: ShootDayLabelProps) {
  const day = dayNumberText(dayNumber, totalDays, dayFormat);
  const shown = formatShootDate(date);
  if (variant === "callsheetHeader") {
    return (
      <p className={cn("text-xs font-medium uppercase tracking-wide text-[var(--text-sec)]", className)}>
        {day}
        {shown ? <span className="font-normal normal-case text-[length:var(--text-micro)] text-[var(--text-ter)]"> ({shown})</span> : null}
      </p>
    );
  }
  return (
    <span className={cn("text-sm", className)}>
      <span className="font-medium text-[var(--text-pri)]">{day}</span>
      {shown ? <span className="font-normal text-[var(--text-sec)]"> ({shown})</span> : null}
    </span>
  );
}
