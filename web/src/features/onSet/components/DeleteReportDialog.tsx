// "Delete camera report?": asked before a report and its entries and takes are removed.
import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";

export function DeleteReportDialog(props: { open: boolean; onCancel(): void; onConfirm(): void }) {
  return (
    <ConfirmDialog
      open={props.open}
      title="Delete camera report?"
      description="This will permanently remove this camera report and all its shot entries and takes. This action cannot be undone."
      confirmLabel="Delete"
      onConfirm={props.onConfirm}
      onClose={props.onCancel}
    />
  );
}
