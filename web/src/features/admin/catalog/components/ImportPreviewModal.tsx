// The parsed import file before anything is written, then the import's result.
import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";
import { useGearCatalogFileImport } from "@/features/gear/data/catalog/useGearSeedImport";
import { StatCard } from "../../components/StatCard";
import { filledFieldCount, itemName, type ImportItem } from "../model/catalogImport";
import { plural } from "@/lib/util/plural";

export interface ImportPreviewModalProps {
  file: { name: string; items: ImportItem[] } | null;
  onClose: () => void;
}

export function ImportPreviewModal({ file, onClose }: ImportPreviewModalProps) {
  const importer = useGearCatalogFileImport();
  const result = importer.data;
  const close = () => {
    importer.reset();
    onClose();
  };
  if (!file) return null;
  return (
    <Modal open onOpenChange={(open) => !open && close()}>
      <Modal.Content
        size="lg"
        title={result ? "Import complete" : "Import preview"}
        description={result ? undefined : `${file.name}, ${plural(file.items.length, "item", "items")} parsed`}
        footer={
          result ? (
            <Button onClick={close}>Done</Button>
          ) : (
            <>
              <Button variant="ghost" onClick={close}>
                Cancel
              </Button>
              <Button loading={importer.isPending} onClick={() => importer.mutate(file.items)}>
                {importer.isPending ? "Importing…" : `Import ${plural(file.items.length, "item", "items")}`}
              </Button>
            </>
          )
        }
      >
        {result ? (
          <div className="flex flex-col gap-4">
            <div className="grid grid-cols-3 gap-3">
              <StatCard label="Imported" value={result.imported} valueSize="md" />
              <StatCard label="Skipped" value={result.skipped} valueSize="md" />
              <StatCard label="Aliases" value={result.aliases_created} valueSize="md" />
            </div>
            {result.errors.length > 0 ? (
              <div className="rounded-md p-3 text-sm" style={{ background: "color-mix(in srgb, var(--danger) 12%, transparent)" }}>
                <p className="font-medium">Errors ({result.errors.length})</p>
                <ul className="max-h-[120px] overflow-y-auto">
                  {result.errors.map((error, index) => (
                    <li key={index}>{error}</li>
                  ))}
                </ul>
              </div>
            ) : null}
          </div>
        ) : (
          <div className="max-h-[45vh] overflow-y-auto">
            <table className="w-full text-sm">
              <thead style={{ color: "var(--text-ter)" }}>
                <tr>
                  <th className="w-10 px-2 py-1 text-left">#</th>
                  <th className="px-2 py-1 text-left">Name</th>
                  <th className="px-2 py-1 text-left">Category</th>
                  <th className="px-2 py-1 text-left">Fields</th>
                </tr>
              </thead>
              <tbody>
                {file.items.map((item, index) => (
                  <tr key={index}>
                    <td className="px-2 py-1 tabular-nums">{index + 1}</td>
                    <td className="px-2 py-1">{itemName(item)}</td>
                    <td className="px-2 py-1">{String(item.category ?? "")}</td>
                    <td className="px-2 py-1 tabular-nums">{filledFieldCount(item)}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        )}
      </Modal.Content>
    </Modal>
  );
}
