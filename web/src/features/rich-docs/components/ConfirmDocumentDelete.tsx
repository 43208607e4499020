// The question asked before documents are deleted for good, one of them or a selection.
import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";

export function ConfirmDocumentDelete({
  open,
  title,
  description,
  onCancel,
  onConfirm,
}: {
  open: boolean;
  title: string;
  description: string;
  onCancel(): void;
  onConfirm(): void;
}) {
  return (
    <ConfirmDialog open={open} title={title} description={description} confirmLabel="Delete" onConfirm={onConfirm} onClose={onCancel} />
  );
}
