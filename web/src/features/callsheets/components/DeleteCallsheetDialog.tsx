// "Delete callsheet": asked before a call sheet and its versions are removed.
import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";

export function DeleteCallsheetDialog(props: { open: boolean; onCancel(): void; onConfirm(): void }) {
  return (
    <ConfirmDialog
      open={props.open}
      title="Delete callsheet"
      description="This will permanently delete this callsheet and all its versions. This cannot be undone."
      confirmLabel="Delete"
      onConfirm={props.onConfirm}
      onClose={props.onCancel}
    />
  );
}
