// The add and edit forms' availability per shoot day: one row per day, a click moves its answer on.
import { Icon } from "@/components/icons/Icon";
import { ShootDayLabel } from "@/features/schedule/components/ShootDayLabel";
import { cn } from "@/lib/util/cn";
import { nextPickerStatus, type AvailabilityStatus } from "../model/availability";

const PILLS: Record<AvailabilityStatus | "none", { label: string; className: string }> = {
  available: { label: "Available", className: "bg-[var(--success)] text-white" },
  tentative: { label: "Tentative", className: "bg-[var(--warning)] text-white" },
  unavailable: { label: "Unavailable", className: "bg-[var(--danger)] text-white" },
  none: { label: "Not needed", className: "border border-[var(--border)] text-[var(--text-ter)]" },
};

export interface DayAvailabilityPickerProps {
  shootDays: readonly { id: string; date: string; dayNumber: number }[];
  value: Readonly<Record<string, AvailabilityStatus>>;
  onChange: (value: Record<string, AvailabilityStatus>) => void;
}

export function DayAvailabilityPicker({ shootDays, value, onChange }: DayAvailabilityPickerProps) {
  const cycle = (dayId: string) => {
    const next = nextPickerStatus(value[dayId] ?? null);
    const { [dayId]: _previous, ...rest } = value;
    onChange(next === null ? rest : { ...rest, [dayId]: next });
  };
  return (
    <fieldset className="flex flex-col gap-1">
      <legend className="text-sm font-medium text-[var(--text-pri)]">Shoot Day Availability</legend>
      <p className="text-xs text-[var(--text-ter)]">Click a day to cycle: available → tentative → unavailable → not needed</p>
      {shootDays.map((day) => {
        const status = value[day.id];
        const pill = PILLS[status ?? "none"];
        return (
          <button
            key={day.id}
            type="button"
            onClick={() => cycle(day.id)}
            className="flex w-full items-center justify-between rounded-md border border-[var(--border-sub)] px-2 py-1.5 hover:bg-[var(--bg-hover)]"
          >
            <ShootDayLabel dayNumber={day.dayNumber} date={day.date} />
            <span className="flex items-center gap-1.5">
              {status ? <Icon name="check" size="sm" /> : null}
              <span className={cn("rounded-full px-2 py-0.5 text-xs", pill.className)}>{pill.label}</span>
            </span>
          </button>
        );
      })}
    </fieldset>
  );
}
