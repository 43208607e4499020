// One 44 px row of a package item: its tick, name edited in place, link to the gear database,
// department, quantity, catalogue figures and the edit and remove buttons.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Checkbox } from "@/components/primitives/Checkbox";
import { cn } from "@/lib/util/cn";

import { powerText, weightText, type CatalogFigures, type EquipmentPackageItem } from "../../model/packages/equipmentPackage";
import { GearDepartmentPicker } from "../GearDepartmentPicker";
import { GearQuantityCell, GearTextCell } from "../gearInlineCells";

export const PACKAGE_GRID = "40px minmax(200px,1.6fr) 90px minmax(96px,0.9fr) minmax(96px,1.1fr) 76px";

export interface PackageItemHandlers {
  onToggle: (item: EquipmentPackageItem) => void;
  onChange: (item: EquipmentPackageItem, changes: Partial<Pick<EquipmentPackageItem, "name" | "category" | "quantity">>) => void;
  onEdit: (item: EquipmentPackageItem) => void;
  onRemove: (item: EquipmentPackageItem) => void;
  /** Absent while the gear database cannot be linked from here. */
  onLink?: (item: EquipmentPackageItem) => void;
  onUnlink?: (item: EquipmentPackageItem) => void;
}

const ICON_BUTTON = "rounded p-1 text-[var(--text-sec)] hover:bg-[var(--bg-hover)] hover:text-[var(--text-pri)]";

function CatalogLink({ item, onLink, onUnlink }: Pick<PackageItemHandlers, "onLink" | "onUnlink"> & { item: EquipmentPackageItem }) {
  if (item.catalog_item_id) {
    return (
      <span className="flex items-center gap-1">
        <span title="Linked to the gear database" className="size-2 shrink-0 rounded-full bg-[var(--success)]" />
        {onUnlink ? (
          <button
            type="button"
            title="Unlink from the gear database"
            aria-label={`Unlink ${item.name} from the gear database`}
            className={ICON_BUTTON}
            onClick={() => onUnlink(item)}
          >
            <Icon name="unlink" size="xs" />
          </button>
        ) : null}
      </span>
    );
  }
  if (!onLink) return null;
  return (
    <button
      type="button"
      title="Link to the gear database"
      aria-label={`Link ${item.name} to the gear database`}
      className={ICON_BUTTON}
      onClick={() => onLink(item)}
    >
      <Icon name="link" size="xs" />
    </button>
  );
}

export function PackageItemRow({
  item,
  selected,
  figures,
  handlers,
}: {
  item: EquipmentPackageItem;
  selected: boolean;
  figures: CatalogFigures | undefined;
  handlers: PackageItemHandlers;
}) {
  const [pickerOpen, setPickerOpen] = useState(false);
  return (
    <div
      role="row"
      aria-label={item.name}
      className="group grid h-11 items-center border-t text-sm"
      style={{ gridTemplateColumns: PACKAGE_GRID, borderColor: "var(--border-sub)" }}
    >
      <span className="flex justify-center">
        <Checkbox checked={selected} onCheckedChange={() => handlers.onToggle(item)} aria-label={`Select ${item.name}`} />
      </span>
      <span className="flex min-w-0 items-center gap-1.5 pr-2">
        <GearTextCell
          value={item.name}
          ariaLabel={`Edit name of ${item.name}`}
          className="min-w-0 flex-1"
          onSave={(name) => {
            const trimmed = name.trim();
            if (trimmed && trimmed !== item.name) handlers.onChange(item, { name: trimmed });
          }}
        />
        <CatalogLink item={item} onLink={handlers.onLink} onUnlink={handlers.onUnlink} />
        <span className={cn("w-[124px] shrink-0", pickerOpen ? "visible" : "invisible group-hover:visible group-focus-within:visible")}>
          <GearDepartmentPicker
            value={item.category}
            portal
            onOpenChange={setPickerOpen}
            ariaLabel={`Change department of ${item.name}`}
            onValueChange={(category) => {
              if (category !== item.category) handlers.onChange(item, { category });
            }}
          />
        </span>
      </span>
      <GearQuantityCell value={item.quantity} min={1} onSave={(quantity) => handlers.onChange(item, { quantity })} />
      <span className="tabular-nums text-[var(--text-sec)]">{weightText(figures)}</span>
      <span className="tabular-nums text-[var(--text-sec)]">{powerText(figures)}</span>
      <span className="flex justify-end gap-0.5 pr-2">
        <button type="button" aria-label={`Edit ${item.name}`} className={ICON_BUTTON} onClick={() => handlers.onEdit(item)}>
          <Icon name="pencil" size="xs" />
        </button>
        <button type="button" aria-label={`Remove ${item.name}`} className={ICON_BUTTON} onClick={() => handlers.onRemove(item)}>
          <Icon name="trash-2" size="xs" />
        </button>
      </span>
    </div>
  );
}
