// The dialogs of the gear packages page, one open at a time: making and renaming a package, its
// owner details, adding and editing an item, and the export.
import type { useEquipmentPackages } from "../../data/packages/useEquipmentPackages";
import type { EquipmentPackage, EquipmentPackageItem } from "../../model/packages/equipmentPackage";
import { OwnerDetailsDialog } from "./OwnerDetailsDialog";
import { PackageExportDialog } from "./PackageExportDialog";
import { PackageItemDialog } from "./PackageItemDialog";
import { PackageNameDialog } from "./PackageNameDialog";

export type PackageDialog =
  | { kind: "new" }
  | { kind: "rename"; pack: EquipmentPackage }
  | { kind: "owner"; pack: EquipmentPackage }
  | { kind: "add-item"; pack: EquipmentPackage; category: string }
  | { kind: "edit-item"; item: EquipmentPackageItem }
  | { kind: "export"; pack: EquipmentPackage };

export interface PackageDialogsProps {
  dialog: PackageDialog | null;
  onClose: () => void;
  api: ReturnType<typeof useEquipmentPackages>;
  /** Chooses a package the "New package" dialog made. */
  onCreated: (pack: EquipmentPackage) => void;
  onLink: (item: EquipmentPackageItem) => void;
  onUnlink: (item: EquipmentPackageItem) => void;
}

export function PackageDialogs({ dialog, onClose, api, onCreated, onLink, onUnlink }: PackageDialogsProps) {
  const closing = (open: boolean) => (open ? undefined : onClose());
  const editing = dialog?.kind === "edit-item" ? dialog.item : null;
  return (
    <>
      <PackageNameDialog
        open={dialog?.kind === "new" || dialog?.kind === "rename"}
        onOpenChange={closing}
        mode={dialog?.kind === "rename" ? "rename" : "create"}
        initialName={dialog?.kind === "rename" ? dialog.pack.name : ""}
        onSubmit={(name) => {
          if (dialog?.kind === "rename") api.renamePackage.mutate({ id: dialog.pack.id, name });
          else api.createPackage.mutate(name, { onSuccess: onCreated });
        }}
      />
      <OwnerDetailsDialog
        open={dialog?.kind === "owner"}
        onOpenChange={closing}
        ownership={dialog?.kind === "owner" ? dialog.pack.ownership_name : null}
        address={dialog?.kind === "owner" ? dialog.pack.owner_address : null}
        onSubmit={(details) => (dialog?.kind === "owner" ? api.updatePackageMeta.mutate({ id: dialog.pack.id, ...details }) : undefined)}
      />
      {dialog?.kind === "add-item" ? (
        <PackageItemDialog
          open
          onOpenChange={closing}
          mode="add"
          packageName={dialog.pack.name}
          category={dialog.category}
          onSubmit={(item) => api.addItem.mutate({ packageId: dialog.pack.id, item })}
        />
      ) : null}
      {editing ? (
        <PackageItemDialog
          open
          onOpenChange={closing}
          mode="edit"
          item={editing}
          link={{
            linked: Boolean(editing.catalog_item_id),
            onLink: () => {
              onClose();
              onLink(editing);
            },
            onUnlink: () => {
              onClose();
              onUnlink(editing);
            },
          }}
          onSubmit={(changes) => api.updateItem.mutate({ id: editing.id, ...changes })}
        />
      ) : null}
      <PackageExportDialog
        open={dialog?.kind === "export"}
        onOpenChange={closing}
        packages={dialog?.kind === "export" ? [dialog.pack] : []}
        onExportJson={(list) => {
          const [only] = list;
          if (list.length === 1 && only) void api.exportSinglePackage(only);
          else void api.exportAll(list);
        }}
      />
    </>
  );
}
