// One cell of a gear table row: the column's in-place editor, or its plain value for viewers.
import { gearDateText } from "../model/gearListView";
import type { EquipmentItem } from "../model/equipment";
import type { GearCellContext } from "./gearCellContext";
import { GearChipCell, isGearChipColumn } from "./GearChipCells";
import { GearDepartmentPicker } from "./GearDepartmentPicker";
import { GearDateCell, GearNotesCell, GearTextCell } from "./gearInlineCells";
import { gearRowEdits } from "./gearRowEdits";

export function GearItemCell({ column, item, context }: { column: string; item: EquipmentItem; context: GearCellContext }) {
  const edits = gearRowEdits(item, context);
  const { readOnly, save, saveText } = edits;
  if (isGearChipColumn(column)) return <GearChipCell column={column} item={item} edits={edits} />;
  switch (column) {
    case "name":
      return (
        <div className="flex min-w-0 items-center gap-1.5">
          <GearTextCell value={item.name} ariaLabel="Name" readOnly={readOnly} className="font-medium" onSave={edits.saveName} />
          {context.renderNameChips?.(item)}
        </div>
      );
    case "category":
      return readOnly ? (
        <span className="truncate text-[13px]">{context.deptLabel(item.category)}</span>
      ) : (
        <GearDepartmentPicker
          value={item.category || "other"}
          portal
          ariaLabel="Department"
          onValueChange={(category) => save({ category })}
        />
      );
    case "ownership":
      return <GearTextCell value={item.ownership} ariaLabel="Ownership" readOnly={readOnly} onSave={edits.saveOwner} />;
    case "owner_address":
      return <GearTextCell value={item.owner_address} ariaLabel="Address" readOnly={readOnly} onSave={saveText("owner_address")} />;
    case "pickup_date":
    case "dropoff_date":
      return (
        <GearDateCell
          value={item[column]}
          display={gearDateText(item[column])}
          readOnly={readOnly}
          ariaLabel={column === "pickup_date" ? "Pickup" : "Dropoff"}
          onSave={(day) => save({ [column]: day })}
        />
      );
    case "notes":
      return <GearNotesCell value={item.notes} ariaLabel="Notes" readOnly={readOnly} onSave={saveText("notes")} />;
    default: {
      const key = column as `cf_${string}`;
      return <GearTextCell value={item[key] ?? ""} ariaLabel={column} readOnly={readOnly} onSave={saveText(key)} />;
    }
  }
}
