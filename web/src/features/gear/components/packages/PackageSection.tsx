// One department of a package: its header with the count, the column header with the section's
// tick and add button, and the item rows.
import { itemCountText } from "../../model/gearListView";
import { Icon } from "@/components/icons/Icon";
import { Checkbox } from "@/components/primitives/Checkbox";

import { type CatalogFigures, type EquipmentPackageItem } from "../../model/packages/equipmentPackage";
import { PACKAGE_GRID, PackageItemRow, type PackageItemHandlers } from "./PackageItemRow";

export interface PackageSectionProps {
  label: string;
  items: readonly EquipmentPackageItem[];
  selected: ReadonlySet<string>;
  figures: ReadonlyMap<string, CatalogFigures>;
  handlers: PackageItemHandlers;
  onSelectAll: (items: readonly EquipmentPackageItem[], select: boolean) => void;
  onAdd: () => void;
}

export function PackageSection({ label, items, selected, figures, handlers, onSelectAll, onAdd }: PackageSectionProps) {
  const ticked = items.filter((item) => selected.has(item.id)).length;
  const all = ticked === items.length && items.length > 0;
  return (
    <section aria-label={label} className="overflow-hidden rounded-lg border" style={{ borderColor: "var(--border)" }}>
      <header className="flex items-baseline gap-2 px-3 py-2">
        <h2 className="m-0 text-sm font-semibold">{label}</h2>
        <span className="text-xs text-[var(--text-ter)]">{itemCountText(items.length)}</span>
      </header>
      <div
        role="row"
        className="grid h-10 items-center border-t text-xs font-medium text-[var(--text-ter)]"
        style={{ gridTemplateColumns: PACKAGE_GRID, borderColor: "var(--border-sub)" }}
      >
        <span className="flex justify-center">
          <Checkbox
            checked={all ? true : ticked > 0 ? "indeterminate" : false}
            onCheckedChange={() => onSelectAll(items, !all)}
            aria-label={`Select all ${label} items`}
          />
        </span>
        <span>Name</span>
        <span>Qty</span>
        <span>Weight</span>
        <span>Power draw</span>
        <span className="flex justify-end pr-2">
          <button type="button" aria-label={`Add ${label} item`} className="rounded p-1 hover:bg-[var(--bg-hover)]" onClick={onAdd}>
            <Icon name="plus" size="xs" />
          </button>
        </span>
      </div>
      {items.map((item) => (
        <PackageItemRow
          key={item.id}
          item={item}
          selected={selected.has(item.id)}
          figures={figures.get(item.catalog_item_id ?? "")}
          handlers={handlers}
        />
      ))}
    </section>
  );
}
