// "Delete callsheet": asked before a call sheet and its versions are removed.
import { AlertDialog } from "@/components/primitives/AlertDialog";

export function DeleteCallsheetDialog(props: { open: boolean; onCancel(): void; onConfirm(): void }) {
  return (
    <AlertDialog open={props.open} onOpenChange={(open) => !open && props.onCancel()}>
      <AlertDialog.Content>
        <AlertDialog.Header>
          <AlertDialog.Title>Delete callsheet</AlertDialog.Title>
        </AlertDialog.Header>
        <AlertDialog.Body>
          <AlertDialog.Description>
            This will permanently delete this callsheet and all its versions. This cannot be undone.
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
