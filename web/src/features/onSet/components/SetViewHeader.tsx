// The set view's top line: back to the project, and the day being followed.
import type { ReactNode } from "react";
import { Link } from "react-router-dom";

import { Icon } from "@/components/icons/Icon";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { ShootDayLabel } from "@/features/schedule/components/ShootDayLabel";
import type { ShootDay } from "@/features/schedule/model/shootDays";

export function SetViewHeader({
  projectId,
  days,
  dayId,
  onPickDay,
  children,
}: {
  projectId: string;
  days: readonly ShootDay[];
  dayId: string | null;
  onPickDay: (dayId: string) => void;
  /** The owner's controls for the day, where they apply. */
  children?: ReactNode;
}) {
  return (
    <header className="flex items-center gap-2 border-b border-[var(--border)] px-3 py-2">
      <Link to={`/project/${projectId}`} className="inline-flex items-center gap-1 text-sm text-[var(--text-sec)]">
        <Icon name="chevron-left" size="sm" />
        Project
      </Link>
      <div className="min-w-0 flex-1">
        <Select value={dayId ?? undefined} onValueChange={onPickDay}>
          <SelectTrigger aria-label="Shoot day" className="rounded-full">
            <SelectValue placeholder="Select day" />
          </SelectTrigger>
          <SelectContent>
            {days.map((day) => (
              <SelectItem key={day.id} value={day.id}>
                <ShootDayLabel dayNumber={day.dayNumber} date={day.date} />
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
      </div>
      {children}
    </header>
  );
}
