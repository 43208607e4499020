// "Delete camera report?": asked before a report and its entries and takes are removed.
import { AlertDialog } from "@/components/primitives/AlertDialog";

export function DeleteReportDialog(props: { open: boolean; onCancel(): void; onConfirm(): void }) {
  return (
    <AlertDialog open={props.open} onOpenChange={(open) => !open && props.onCancel()}>
      <AlertDialog.Content>
        <AlertDialog.Header>
          <AlertDialog.Title>Delete camera report?</AlertDialog.Title>
        </AlertDialog.Header>
        <AlertDialog.Body>
          <AlertDialog.Description>
            This will permanently remove this camera report and all its shot entries and takes. This action cannot be undone.
          </AlertDialog.Description>
        </AlertDialog.Body>
        <AlertDialog.Footer>
          <AlertDialog.Cancel>Cancel</AlertDialog.Cancel>
          <AlertDialog.Action onClick={props.onConfirm}>Delete</AlertDialog.Action>
        </AlertDialog.Footer>
      </AlertDialog.Content>
    </AlertDialog>
  );
}
