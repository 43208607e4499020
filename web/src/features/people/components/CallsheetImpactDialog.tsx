// The question before an availability change that changes who a call sheet lists: what will
// change, and the sheets it touches. It cannot be closed while the change is being applied.
import { AlertDialog } from "@/components/primitives/AlertDialog";
import { Button } from "@/components/primitives/Button";

export interface ImpactQuestion {
  title: string;
  text: string;
  listIntro: string | null;
  lines: string[];
  note: string | null;
  apply: () => Promise<void>;
  cancel?: () => void;
}

export function CallsheetImpactDialog({
  question,
  applying,
  onApply,
  onClose,
}: {
  question: ImpactQuestion | null;
  applying: boolean;
  onApply: () => void;
  onClose: () => void;
}) {
  return (
    <AlertDialog open={question !== null} onOpenChange={(open) => (open || applying ? undefined : onClose())}>
      {question ? (
        <AlertDialog.Content>
          <AlertDialog.Header>
            <AlertDialog.Title>{question.title}</AlertDialog.Title>
          </AlertDialog.Header>
          <AlertDialog.Body>
            <AlertDialog.Description>{question.text}</AlertDialog.Description>
            {question.listIntro ? <p className="mt-2 text-sm">{question.listIntro}</p> : null}
            {question.lines.length > 0 ? (
              <ul className="mt-1 list-disc pl-5 text-sm">
                {question.lines.map((line) => (
                  <li key={line}>{line}</li>
                ))}
              </ul>
            ) : null}
            {question.note ? <p className="mt-2 text-sm text-[var(--text-sec)]">{question.note}</p> : null}
          </AlertDialog.Body>
          <AlertDialog.Footer>
            <Button variant="secondary" disabled={applying} onClick={onClose}>
              Cancel
            </Button>
            <Button variant="primary" disabled={applying} onClick={onApply}>
              {applying ? "Applying…" : "Apply"}
            </Button>
          </AlertDialog.Footer>
        </AlertDialog.Content>
      ) : null}
    </AlertDialog>
  );
}
