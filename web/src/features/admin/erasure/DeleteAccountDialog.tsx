// Deleting an account in three steps: the dry run's preview, the typed confirmation of the
// account's address, and the outcome report.
import { useEffect, useState } from "react";

import { AlertDialog } from "@/components/primitives/AlertDialog";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { DeleteDoneStep } from "./components/DeleteDoneStep";
import { DeletePreviewStep } from "./components/DeletePreviewStep";
import { useAccountDeletion } from "./data/useAccountDeletion";
import { addressMatches, counted, doneTitle, type ErasureOutcome } from "./model/erasure";
import { AdminSpinner } from "../components/AdminSpinner";

export interface DeleteAccountDialogProps {
  open: boolean;
  userId: string;
  email: string | null;
  currentUserId: string | null;
  onOpenChange: (open: boolean) => void;
  onDeleted: () => void;
}

type Step = "preview" | "confirm" | "done";

const DANGER = { color: "var(--text-destructive)" };

export function DeleteAccountDialog({ open, userId, email, currentUserId, onOpenChange, onDeleted }: DeleteAccountDialogProps) {
  const [step, setStep] = useState<Step>("preview");
  const [typed, setTyped] = useState("");
  const [outcome, setOutcome] = useState<ErasureOutcome | null>(null);
  const { preview, remove } = useAccountDeletion();
  const ownAccount = currentUserId !== null && currentUserId === userId;
  const { mutate: runPreview, reset: resetPreview } = preview;
  const { reset: resetRemove } = remove;

  // Every opening starts over with a fresh dry run.
  useEffect(() => {
    if (!open) return;
    setStep("preview");
    setTyped("");
    setOutcome(null);
    resetPreview();
    resetRemove();
    if (!ownAccount) runPreview(userId);
  }, [open, userId, ownAccount, runPreview, resetPreview, resetRemove]);

  const address = preview.data?.email ?? email;
  const matches = addressMatches(typed, address);
  const deleting = remove.isPending;
  const rows = preview.data?.rows_before?.totals?.all ?? 0;

  const submit = () => {
    if (!matches || deleting) return;
    remove.mutate(
      { userId, confirmEmail: typed.trim() },
      {
        onSuccess: (answer) => {
          setOutcome(answer);
          setStep("done");
          onDeleted();
        },
      },
    );
  };

  return (
    <AlertDialog open={open} onOpenChange={(next) => (!deleting || next) && onOpenChange(next)}>
      <AlertDialog.Content size="md">
        {step === "preview" ? (
          <>
            <AlertDialog.Header>
              <AlertDialog.Title>Delete this account?</AlertDialog.Title>
              <AlertDialog.Description>
                {address || "This account"}
                <span className="block font-mono text-xs">{userId}</span>
              </AlertDialog.Description>
            </AlertDialog.Header>
            <AlertDialog.Body>
              <DeletePreviewStep ownAccount={ownAccount} pending={preview.isPending} error={preview.error} preview={preview.data} />
            </AlertDialog.Body>
            <AlertDialog.Footer>
              <AlertDialog.Cancel>Cancel</AlertDialog.Cancel>
              {preview.data && !ownAccount ? (
                <Button variant="destructive" disabled={preview.isPending} onClick={() => setStep("confirm")}>
                  Continue
                </Button>
              ) : null}
            </AlertDialog.Footer>
          </>
        ) : null}
        {step === "confirm" ? (
          <>
            <AlertDialog.Header>
              <AlertDialog.Title>Type the email address to confirm</AlertDialog.Title>
              <AlertDialog.Description>This erases {counted(rows, "row", "rows")} and cannot be undone.</AlertDialog.Description>
            </AlertDialog.Header>
            <AlertDialog.Body>
              <form
                className="flex flex-col gap-2"
                onSubmit={(event) => {
                  event.preventDefault();
                  submit();
                }}
              >
                <Input
                  type="email"
                  label={address ? `Type ${address} to confirm` : "Type the email address to confirm"}
                  helperText="Exact match, not case sensitive."
                  autoComplete="off"
                  spellCheck={false}
                  autoFocus
                  disabled={deleting}
                  value={typed}
                  onChange={(event) => setTyped(event.target.value)}
                />
                {remove.error ? <p style={DANGER}>{remove.error.message || "The delete failed."}</p> : null}
              </form>
            </AlertDialog.Body>
            <AlertDialog.Footer>
              <AlertDialog.Cancel disabled={deleting}>Cancel</AlertDialog.Cancel>
              <Button variant="destructive" disabled={!matches || deleting} onClick={submit}>
                {deleting ? (
                  <>
                    <AdminSpinner className="size-3.5" />
                    Deleting...
                  </>
                ) : (
                  "Delete account"
                )}
              </Button>
            </AlertDialog.Footer>
          </>
        ) : null}
        {step === "done" && outcome ? (
          <>
            <AlertDialog.Header>
              <AlertDialog.Title>{doneTitle(outcome)}</AlertDialog.Title>
              <AlertDialog.Description>{outcome.email || userId}</AlertDialog.Description>
            </AlertDialog.Header>
            <AlertDialog.Body>
              <DeleteDoneStep outcome={outcome} />
            </AlertDialog.Body>
            <AlertDialog.Footer>
              <Button onClick={() => onOpenChange(false)}>Done</Button>
            </AlertDialog.Footer>
          </>
        ) : null}
      </AlertDialog.Content>
    </AlertDialog>
  );
}
