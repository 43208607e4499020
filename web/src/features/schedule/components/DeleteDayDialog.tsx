// "Delete shoot day?": removing a day sends its shots back to Unscheduled.
import { AlertDialog } from "@/components/primitives/AlertDialog";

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
    <AlertDialog open={props.open} onOpenChange={(open) => !open && props.onCancel()}>
      <AlertDialog.Content>
        <AlertDialog.Header>
          <AlertDialog.Title>Delete shoot day?</AlertDialog.Title>
        </AlertDialog.Header>
        <AlertDialog.Body>
          <AlertDialog.Description>{deletionText(props.day)}</AlertDialog.Description>
        </AlertDialog.Body>
        <AlertDialog.Footer>
          <AlertDialog.Cancel>Cancel</AlertDialog.Cancel>
          <AlertDialog.Action onClick={props.onConfirm}>Delete</AlertDialog.Action>
        </AlertDialog.Footer>
      </AlertDialog.Content>
    </AlertDialog>
  );
}
