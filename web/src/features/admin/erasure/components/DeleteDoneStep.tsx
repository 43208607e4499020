// The dialog's last step: what the deletion removed, kept and left outstanding.
import { OUTSIDE_SYSTEMS, erasureOutcomeText, removedLine, storageOutcomeLine, type ErasureOutcome } from "../model/erasure";
import { TableCountList } from "./TableCountList";

const DANGER = { color: "var(--text-destructive)" };

export function DeleteDoneStep({ outcome }: { outcome: ErasureOutcome }) {
  const storage = storageOutcomeLine(outcome.storage_removal);
  const outside = outcome.external_erasure;
  return (
    <div className="flex flex-col gap-3 text-sm">
      <p>{removedLine(outcome)}</p>
      {outcome.erasure_complete ? (
        <p>
          Nothing in the database references this account any more: <strong>0 rows remain.</strong>
        </p>
      ) : (
        <p style={DANGER}>{(outcome.rows_after?.totals?.all ?? 0).toLocaleString()} rows still reference this account.</p>
      )}
      <TableCountList rows={outcome.rows_before} maxHeight={200} />
      {storage ? <p>{storage}</p> : null}
      {outside?.executed ? (
        <>
          {OUTSIDE_SYSTEMS.map(({ key, name }) => (
            <p key={key}>{erasureOutcomeText(name, outside[key])}</p>
          ))}
          {outside.obligation_open && outside.message ? <p style={DANGER}>{outside.message}</p> : null}
        </>
      ) : null}
    </div>
  );
}
