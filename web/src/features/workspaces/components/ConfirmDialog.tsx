// A yes-or-no question before a change that cannot be undone.
import { AlertDialog } from "@/components/primitives/AlertDialog";

export interface ConfirmQuestion {
  title: string;
  text: string;
  cancelLabel: string;
  confirmLabel: string;
  onConfirm: () => void;
}

export function ConfirmDialog({ question, onClose }: { question: ConfirmQuestion | null; onClose: () => void }) {
  return (
    <AlertDialog open={question !== null} onOpenChange={(open) => (open ? undefined : onClose())}>
      {question ? (
        <AlertDialog.Content>
          <AlertDialog.Header>
            <AlertDialog.Title>{question.title}</AlertDialog.Title>
          </AlertDialog.Header>
          <AlertDialog.Body>
            <AlertDialog.Description>{question.text}</AlertDialog.Description>
          </AlertDialog.Body>
          <AlertDialog.Footer>
            <AlertDialog.Cancel>{question.cancelLabel}</AlertDialog.Cancel>
            <AlertDialog.Action onClick={question.onConfirm}>{question.confirmLabel}</AlertDialog.Action>
          </AlertDialog.Footer>
        </AlertDialog.Content>
      ) : null}
    </AlertDialog>
  );
}
