// "Batch Match Equipment to Catalog": scan every unlinked item of a project against the
// catalogue, review the suggestions and link the chosen ones in one go.
import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";
import { BatchMatchItem } from "./BatchMatchItem";
import { useBatchMatch, type BatchCandidate } from "./useBatchMatch";

export interface BatchMatchDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  equipment: readonly BatchCandidate[];
  onComplete?: () => void;
}

export function BatchMatchDialog({ open, onOpenChange, equipment, onComplete }: BatchMatchDialogProps) {
  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      {open && <BatchMatchContent equipment={equipment} onComplete={onComplete} />}
    </Modal>
  );
}

function BatchMatchContent({ equipment, onComplete }: Pick<BatchMatchDialogProps, "equipment" | "onComplete">) {
  const batch = useBatchMatch(equipment, onComplete);
  const n = batch.candidates.length;
  const k = batch.cachedCount;
  const scannedAny = batch.scanDone;
  const { selected, linked, skipped } = batch.summary;
  const description = `${n} unlinked items found.${scannedAny ? "" : k > 0 ? ` ${k} already scanned (cached).` : " Scan to find catalog matches."}`;
  const scanLabel = batch.scanning ? "Scanning…" : k > 0 ? `Scan ${n - k} new + load ${k} cached` : `Scan ${n} items`;

  return (
    <Modal.Content size="lg" title="Batch Match Equipment to Catalog" description={description} style={{ maxHeight: "85vh" }}>
      <div className="flex min-h-0 flex-col gap-3">
        {!scannedAny && (
          <div className="flex flex-col items-start gap-3">
            <p className="text-sm text-[var(--text-sec)]">
              {k > 0
                ? `${k} of ${n} items have cached results. Only ${n - k} new items will be scanned.`
                : "This will search the gear catalog for each unlinked equipment item and suggest matches based on name similarity."}
            </p>
            <Button variant="primary" disabled={batch.scanning || n === 0} onClick={() => void batch.scan()}>
              {scanLabel}
            </Button>
          </div>
        )}
        {scannedAny && (
          <>
            <div className="flex items-center justify-between gap-2 text-sm">
              <span>{`${selected} matched · ${linked} linked · ${skipped} no match`}</span>
              <Button
                variant="primary"
                size="sm"
                disabled={selected === 0 || selected === linked || batch.linking}
                onClick={() => void batch.linkSelected()}
              >
                {`Link ${selected - linked} selected`}
              </Button>
            </div>
            <ul className="flex min-h-0 flex-col gap-1.5 overflow-y-auto" aria-label="Unlinked items">
              {batch.scanned.map((entry) => (
                <BatchMatchItem key={entry.item.id} {...entry} onSelect={(catalogId) => batch.select(entry.item.id, catalogId)} />
              ))}
            </ul>
          </>
        )}
      </div>
    </Modal.Content>
  );
}
