// "Catalog details changed": the picked items whose gear database entry changed since they were
// reviewed in their package, asked about before they are added.
import { AlertDialog } from "@/components/primitives/AlertDialog";

import { changedItemLine, type ChangedCatalogItem } from "../../model/packages/addFromPackage";

export interface CatalogChangedDialogProps {
  items: readonly ChangedCatalogItem[] | null;
  onCancel: () => void;
  onConfirm: () => void;
}

export function CatalogChangedDialog({ items, onCancel, onConfirm }: CatalogChangedDialogProps) {
  return (
    <AlertDialog open={items !== null} onOpenChange={(open) => (open ? undefined : onCancel())}>
      {items ? (
        <AlertDialog.Content>
          <AlertDialog.Header>
            <AlertDialog.Title>Catalog details changed</AlertDialog.Title>
          </AlertDialog.Header>
          <AlertDialog.Body>
            <AlertDialog.Description>
              The following items have updated details in the Reelmark gear database since they were last reviewed in this package:
            </AlertDialog.Description>
            <ul className="mb-0 mt-2 pl-5">
              {items.map((item) => (
                <li key={item.name}>{changedItemLine(item)}</li>
              ))}
            </ul>
          </AlertDialog.Body>
          <AlertDialog.Footer>
            <AlertDialog.Cancel>Cancel</AlertDialog.Cancel>
            <AlertDialog.Action variant="primary" onClick={onConfirm}>
              Add anyway
            </AlertDialog.Action>
          </AlertDialog.Footer>
        </AlertDialog.Content>
      ) : null}
    </AlertDialog>
  );
}
