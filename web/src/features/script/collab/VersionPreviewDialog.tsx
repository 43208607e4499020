// A kept version read in full before restoring it.
import { Button } from "@/components/primitives/Button/Button";
import { Modal } from "@/components/primitives/Modal";
import { snapshotOriginLabel, type ScriptSnapshot } from "../model/scriptSnapshot";

export const UNLOCK_TO_RESTORE = "Unlock the script to restore a version";

export interface VersionPreviewDialogProps {
  snapshot: ScriptSnapshot | null;
  dateLabel: string;
  canRestore: boolean;
  locked: boolean;
  restoring: boolean;
  onRestore: () => void;
  onClose: () => void;
}

export function VersionPreviewDialog({
  snapshot,
  dateLabel,
  canRestore,
  locked,
  restoring,
  onRestore,
  onClose,
}: VersionPreviewDialogProps) {
  return (
    <Modal open={snapshot !== null} onOpenChange={(open) => !open && onClose()}>
      {snapshot ? (
        <Modal.Content
          size="lg"
          title={snapshot.name}
          description={`${snapshotOriginLabel(snapshot.origin)} · ${dateLabel} · ${snapshot.word_count} words`}
          footer={
            <>
              <Button variant="secondary" onClick={onClose}>
                Close
              </Button>
              {canRestore ? (
                <Button disabled={locked || restoring} title={locked ? UNLOCK_TO_RESTORE : undefined} onClick={onRestore}>
                  {restoring ? "Restoring…" : "Restore this version"}
                </Button>
              ) : null}
            </>
          }
        >
          <pre
            data-testid="version-preview-content"
            className="m-0 overflow-auto whitespace-pre-wrap rounded border p-3 text-xs"
            style={{
              maxHeight: "50vh",
              fontFamily: "'Courier Prime', 'Courier New', ui-monospace, monospace",
              borderColor: "var(--border)",
            }}
          >
            {snapshot.content.trim() === "" ? "(empty)" : snapshot.content}
          </pre>
        </Modal.Content>
      ) : null}
    </Modal>
  );
}
