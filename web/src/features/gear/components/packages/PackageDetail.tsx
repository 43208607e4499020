// The chosen package in the main area: its owner line, then its items by department, or the
// prompt to add the first item.
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";

import {
  packageSections,
  type CatalogFigures,
  type EquipmentPackage,
  type EquipmentPackageItem,
} from "../../model/packages/equipmentPackage";
import type { PackageItemHandlers } from "./PackageItemRow";
import { PackageSection } from "./PackageSection";

export interface PackageDetailProps {
  pack: EquipmentPackage;
  selected: ReadonlySet<string>;
  figures: ReadonlyMap<string, CatalogFigures>;
  handlers: PackageItemHandlers;
  deptLabel: (value: string) => string;
  deptOrder: (value: string) => number;
  onSelectAll: (items: readonly EquipmentPackageItem[], select: boolean) => void;
  onAddItem: (department?: string) => void;
}

function OwnerLine({ pack }: { pack: EquipmentPackage }) {
  if (!pack.ownership_name && !pack.owner_address) return null;
  return (
    <p className="m-0 mb-3 flex items-center gap-1.5 text-sm text-[var(--text-sec)]">
      <Icon name="building-2" size="sm" />
      {pack.ownership_name ? <span>{pack.ownership_name}</span> : null}
      {pack.ownership_name && pack.owner_address ? <span aria-hidden="true">·</span> : null}
      {pack.owner_address ? <span>{pack.owner_address}</span> : null}
    </p>
  );
}

export function PackageDetail({ pack, deptLabel, deptOrder, onAddItem, ...section }: PackageDetailProps) {
  return (
    <div data-testid="package-detail">
      <h1 className="m-0 mb-1 text-lg font-semibold">{pack.name}</h1>
      <OwnerLine pack={pack} />
      {pack.items.length === 0 ? (
        <div className="flex flex-col items-center gap-3 rounded-lg border p-8 text-center" style={{ borderColor: "var(--border)" }}>
          <p className="m-0 text-sm text-[var(--text-ter)]">No items in this package yet</p>
          <Button variant="primary" size="sm" leadingIcon={<Icon name="plus" size="sm" />} onClick={() => onAddItem()}>
            Add item
          </Button>
        </div>
      ) : (
        <div className="flex flex-col gap-4">
          {packageSections(pack.items, deptOrder).map(({ department, items }) => (
            <PackageSection key={department} label={deptLabel(department)} items={items} onAdd={() => onAddItem(department)} {...section} />
          ))}
        </div>
      )}
    </div>
  );
}
