// The yes-or-no question asked before a delete, a removal or another step the user may regret:
// a title, a description, Cancel and one action. Escape and Cancel close it; so does the action,
// unless the caller runs a slow confirmation and closes it itself once done.
import type { ReactNode } from "react";

import { AlertDialog, type AlertDialogContentProps } from "./AlertDialog";

export interface ConfirmDialogProps extends Pick<AlertDialogContentProps, "onKeyDown" | "onKeyUp" | "onCloseAutoFocus"> {
  open: boolean;
  title: string;
  description: ReactNode;
  confirmLabel: string;
  cancelLabel?: string;
  /** Red for what destroys something, the plain primary look for what only goes ahead. */
  tone?: "destructive" | "primary";
  /**
   * Given for a confirmation that takes time: the action then leaves the dialog open, and is
   * disabled while busy, so the caller closes the dialog once the work is done.
   */
  busy?: boolean;
  onConfirm: () => void;
  /** Called when the dialog closes: by Cancel, by Escape or after the action. */
  onClose: () => void;
}

export function ConfirmDialog({
  open,
  title,
  description,
  confirmLabel,
  cancelLabel = "Cancel",
  tone = "destructive",
  busy,
  onConfirm,
  onClose,
  ...contentProps
}: ConfirmDialogProps) {
  const closesItself = busy === undefined;
  return (
    <AlertDialog open={open} onOpenChange={(next) => !next && onClose()}>
      <AlertDialog.Content {...contentProps}>
        <AlertDialog.Header>
          <AlertDialog.Title>{title}</AlertDialog.Title>
        </AlertDialog.Header>
        <AlertDialog.Body>
          <AlertDialog.Description>{description}</AlertDialog.Description>
        </AlertDialog.Body>
        <AlertDialog.Footer>
          <AlertDialog.Cancel>{cancelLabel}</AlertDialog.Cancel>
          <AlertDialog.Action
            variant={tone}
            disabled={busy}
            onClick={(event) => {
              if (!closesItself) event.preventDefault();
              onConfirm();
            }}
          >
            {confirmLabel}
          </AlertDialog.Action>
        </AlertDialog.Footer>
      </AlertDialog.Content>
    </AlertDialog>
  );
}
