// "Remove recipient?": asked before a recipient and their tracking history are removed.
import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";

export function RemoveRecipientDialog({ email, onCancel, onConfirm }: { email: string | null; onCancel(): void; onConfirm(): void }) {
  return (
    <ConfirmDialog
      open={email !== null}
      title="Remove recipient?"
      description={`This will permanently remove ${email ?? ""} from the sent list. Their tracking data (opened, confirmed) will be lost. This action cannot be undone.`}
      confirmLabel="Remove"
      onConfirm={onConfirm}
      onClose={onCancel}
    />
  );
}
