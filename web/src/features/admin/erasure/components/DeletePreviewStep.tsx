// The dialog's first step: what the dry run found, or why there is no way forward.
import {
  OUTSIDE_SYSTEMS,
  POSTHOG_ASYNC_NOTE,
  displacedLine,
  outsidePreviewLine,
  previewSummary,
  storagePlanLines,
  type ErasurePreview,
} from "../model/erasure";
import { TableCountList } from "./TableCountList";

const DANGER = { color: "var(--text-destructive)" };
const WARNING = { color: "var(--text-warning)" };

export interface DeletePreviewStepProps {
  ownAccount: boolean;
  pending: boolean;
  error: Error | null;
  preview: ErasurePreview | undefined;
}

export function DeletePreviewStep({ ownAccount, pending, error, preview }: DeletePreviewStepProps) {
  if (ownAccount) return <p style={DANGER}>This is the account you are signed in with. It cannot be deleted from here.</p>;
  if (pending) return <p>Counting what this account holds...</p>;
  if (error) {
    return (
      <>
        <p style={DANGER}>{error.message || "The check failed."}</p>
        <p>Nothing has been removed. There is no way forward from here until this is resolved.</p>
      </>
    );
  }
  if (!preview) return null;
  const displaced = displacedLine(preview);
  return (
    <div className="flex flex-col gap-3 text-sm">
      <p>{previewSummary(preview)}</p>
      {displaced ? <p style={WARNING}>{displaced}</p> : null}
      <TableCountList rows={preview.rows_before} maxHeight={220} />
      {storagePlanLines(preview.storage_removal).map((line) => (
        <p key={line}>{line}</p>
      ))}
      {OUTSIDE_SYSTEMS.map(({ key, name }) => {
        const line = outsidePreviewLine(name, preview.external_erasure?.[key]);
        return line ? <p key={key}>{line}</p> : null;
      })}
      {preview.external_erasure?.posthog?.present ? <p>{POSTHOG_ASYNC_NOTE}</p> : null}
    </div>
  );
}
