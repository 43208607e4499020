// A yes-or-no question held as one value: set it to ask, clear it to close.
import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";

export interface ConfirmQuestion {
  title: string;
  text: string;
  cancelLabel: string;
  confirmLabel: string;
  onConfirm: () => void;
}

export function QuestionDialog({ question, onClose }: { question: ConfirmQuestion | null; onClose: () => void }) {
  // Unmounted with its question, so a closing dialog never shows empty texts.
  return question ? (
    <ConfirmDialog
      open
      title={question.title}
      description={question.text}
      confirmLabel={question.confirmLabel}
      cancelLabel={question.cancelLabel}
      onConfirm={question.onConfirm}
      onClose={onClose}
    />
  ) : null;
}
