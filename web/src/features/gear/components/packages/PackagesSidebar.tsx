// The packages page's left panel: one row per package with its item count and menu, and the
// buttons that make a package and open the smart import.
import { itemCountText } from "../../model/gearListView";
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";
import { UtilitySidebar, UtilitySidebarItem } from "@/components/primitives/UtilitySidebar";

import { PACKAGE_ICON, type EquipmentPackage } from "../../model/packages/equipmentPackage";

export interface PackageActions {
  onRename: (pack: EquipmentPackage) => void;
  onOwnerDetails: (pack: EquipmentPackage) => void;
  onDuplicate: (pack: EquipmentPackage) => void;
  onExport: (pack: EquipmentPackage) => void;
  onDelete: (pack: EquipmentPackage) => void;
}

export interface PackagesSidebarProps extends PackageActions {
  packages: readonly EquipmentPackage[];
  chosenId: string | null;
  onChoose: (id: string) => void;
  onNew: () => void;
  onImport: () => void;
}

function PackageMenu({ pack, actions }: { pack: EquipmentPackage; actions: PackageActions }) {
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <button type="button" aria-label={`Actions for ${pack.name}`} className="rounded p-0.5 hover:bg-[var(--bg-hover)]">
          <Icon name="more-horizontal" size="sm" />
        </button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end">
        <DropdownMenuItem onSelect={() => actions.onRename(pack)}>Rename</DropdownMenuItem>
        <DropdownMenuItem onSelect={() => actions.onOwnerDetails(pack)}>Owner details</DropdownMenuItem>
        <DropdownMenuItem onSelect={() => actions.onDuplicate(pack)}>Duplicate</DropdownMenuItem>
        <DropdownMenuItem onSelect={() => actions.onExport(pack)}>Export</DropdownMenuItem>
        <DropdownMenuItem className="text-[var(--danger)]" onSelect={() => actions.onDelete(pack)}>
          Delete
        </DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}

export function PackagesSidebar({ packages, chosenId, onChoose, onNew, onImport, ...actions }: PackagesSidebarProps) {
  return (
    <UtilitySidebar
      icon={<Icon name={PACKAGE_ICON} size="sm" />}
      title="Packages"
      count={packages.length}
      footer={
        <>
          <Button variant="secondary" size="sm" leadingIcon={<Icon name="plus" size="sm" />} onClick={onNew}>
            New package
          </Button>
          <Button variant="ai" size="sm" leadingIcon={<Icon name="sparkles" size="sm" />} onClick={onImport}>
            AI import
          </Button>
        </>
      }
    >
      {packages.length === 0 ? <p className="m-0 px-2.5 text-sm text-[var(--text-ter)]">No packages yet. Create one below.</p> : null}
      {packages.map((pack) => (
        <UtilitySidebarItem
          key={pack.id}
          active={pack.id === chosenId}
          onSelect={() => onChoose(pack.id)}
          ariaLabel={`Select package ${pack.name}`}
          icon={<Icon name={PACKAGE_ICON} size="sm" />}
          label={pack.name}
          sublabel={itemCountText(pack.items.length)}
          trailing={<PackageMenu pack={pack} actions={actions} />}
        />
      ))}
    </UtilitySidebar>
  );
}
