// "Delete shoot day?": removing a day sends its shots back to Unscheduled.
import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";

import { localDay } from "../model/stripboardDays";
import type { ShootDay } from "../model/shootDays";

function deletionText(day: ShootDay | undefined): string {
  if (!day) return "This shoot day will be removed.";
  const date = localDay(day.date);
  const when = date ? date.toLocaleDateString(undefined, { weekday: "long", month: "long", day: "numeric" }) : day.date;
  return `${day.label || `Day ${day.dayNumber}`} (${when}) will be removed. Shots assigned to this day will become Unscheduled.`;
}

export function DeleteDayDialog(props: { open: boolean; day: ShootDay | undefined; onCancel(): void; onConfirm(): void }) {
  return (
    <ConfirmDialog
      open={props.open}
      title="Delete shoot day?"
      description={deletionText(props.day)}
      confirmLabel="Delete"
      onConfirm={props.onConfirm}
      onClose={props.onCancel}
    />
  );
}
