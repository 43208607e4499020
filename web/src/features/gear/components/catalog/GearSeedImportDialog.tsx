// "Import Gear Catalog Seed Data": loads the bundled gear specs into the shared catalogue. The
// backend lets only operators write into it; anyone else reads why here.
import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";
import { useGearSeedImport } from "../../data/catalog/useGearSeedImport";

export interface GearSeedImportDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
}

function Figure({ label, value }: { label: string; value: number }) {
  return (
    <div className="flex flex-1 flex-col items-center rounded-md bg-[var(--bg-hover)] px-3 py-2">
      <span className="text-lg font-semibold tabular-nums">{value}</span>
      <span className="text-xs text-[var(--text-ter)]">{label}</span>
    </div>
  );
}

export function GearSeedImportDialog({ open, onOpenChange }: GearSeedImportDialogProps) {
  const seed = useGearSeedImport();
  const close = (next: boolean) => {
    if (!next) seed.reset();
    onOpenChange(next);
  };
  const result = seed.data;
  return (
    <Modal open={open} onOpenChange={close}>
      <Modal.Content
        size="sm"
        title="Import Gear Catalog Seed Data"
        description="Load cinema gear items (cameras, lights, lenses, grip, sound, and more) into the global catalog."
        footer={
          result ? (
            <Button variant="primary" onClick={() => close(false)}>
              Done
            </Button>
          ) : (
            <Button variant="primary" disabled={seed.isPending} onClick={() => seed.mutate()}>
              {seed.isPending ? "Importing…" : "Import Seed Data"}
            </Button>
          )
        }
      >
        {result ? (
          <div className="flex flex-col gap-3 text-sm">
            <p className="font-medium">Import complete</p>
            <div className="flex gap-2">
              <Figure label="Imported" value={result.imported} />
              <Figure label="Aliases" value={result.aliases_created} />
              <Figure label="Skipped" value={result.skipped} />
            </div>
            {result.errors.length > 0 && (
              <div className="flex flex-col gap-1">
                <p>{`${result.errors.length} issues:`}</p>
                <ul className="max-h-40 overflow-y-auto text-xs text-[var(--text-sec)]">
                  {result.errors.map((error) => (
                    <li key={error}>{`• ${error}`}</li>
                  ))}
                </ul>
              </div>
            )}
          </div>
        ) : (
          <div className="flex flex-col gap-2 text-sm text-[var(--text-sec)]">
            <p>This imports the bundled cinema gear specs database.</p>
            <p>Existing items with the same name are skipped.</p>
            {seed.isError && (
              <p role="alert" className="text-[var(--text-destructive)]">
                {seed.error.message || "Import failed"}
              </p>
            )}
          </div>
        )}
      </Modal.Content>
    </Modal>
  );
}
