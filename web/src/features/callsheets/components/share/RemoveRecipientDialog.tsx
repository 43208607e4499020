// "Remove recipient?": asked before a recipient and their tracking history are removed.
import { AlertDialog } from "@/components/primitives/AlertDialog";

export function RemoveRecipientDialog({ email, onCancel, onConfirm }: { email: string | null; onCancel(): void; onConfirm(): void }) {
  return (
    <AlertDialog open={email !== null} onOpenChange={(open) => !open && onCancel()}>
      <AlertDialog.Content>
        <AlertDialog.Header>
          <AlertDialog.Title>Remove recipient?</AlertDialog.Title>
        </AlertDialog.Header>
        <AlertDialog.Body>
          <AlertDialog.Description>
            {`This will permanently remove ${email ?? ""} from the sent list. Their tracking data (opened, confirmed) will be lost. This action cannot be undone.`}
          </AlertDialog.Description>
        </AlertDialog.Body>
        <AlertDialog.Footer>
          <AlertDialog.Cancel>Cancel</AlertDialog.Cancel>
          <AlertDialog.Action onClick={onConfirm}>Remove</AlertDialog.Action>
        </AlertDialog.Footer>
      </AlertDialog.Content>
    </AlertDialog>
  );
}
