// One cell of the redesigned gear table: the unified table's in-place editors.
import { InlineTextEdit } from "@/features/shotlist/components/editors/InlineTextEdit";
import { InlineTextCell } from "@/features/shotlist/components/table/InlineTextCell";
import { useGearDepartments } from "../data/useGearDepartments";
import type { EquipmentItem } from "../model/equipment";
import { gearDateText } from "../model/gearListView";
import type { GearCellContext } from "./gearCellContext";
import { GearChipCell, isGearChipColumn } from "./GearChipCells";
import { GearDepartmentSelect } from "./GearDepartmentSelect";
import { GearDateCell } from "./gearInlineCells";
import { gearRowEdits } from "./gearRowEdits";

const EMPTY = "-";

export function GearRedesignCell({
  column,
  item,
  context,
  departments,
}: {
  column: string;
  item: EquipmentItem;
  context: GearCellContext;
  departments: ReturnType<typeof useGearDepartments>;
}) {
  const edits = gearRowEdits(item, context);
  const { readOnly, save, saveText } = edits;
  const textCell = (value: string | null | undefined, label: string, onSave: (text: string) => void) => (
    <InlineTextCell value={value ?? ""} label={label} emptyText={EMPTY} disabled={readOnly} onSave={onSave} />
  );
  if (isGearChipColumn(column)) return <GearChipCell column={column} item={item} edits={edits} />;
  switch (column) {
    case "name":
      return (
        <div className="flex min-w-0 flex-1 items-center gap-1.5">
          {textCell(item.name, "Name", edits.saveName)}
          {context.renderNameChips?.(item)}
        </div>
      );
    case "category":
      return readOnly ? (
        <span className="truncate text-sm">{departments.deptLabel(item.category)}</span>
      ) : (
        <GearDepartmentSelect value={item.category} departments={departments} onChange={(category) => save({ category })} />
      );
    case "ownership":
      return textCell(item.ownership, "Ownership", edits.saveOwner);
    case "owner_address":
      return textCell(item.owner_address, "Address", saveText("owner_address"));
    case "pickup_date":
    case "dropoff_date":
      return (
        <GearDateCell
          value={item[column]}
          display={gearDateText(item[column])}
          placeholder={EMPTY}
          readOnly={readOnly}
          ariaLabel={column === "pickup_date" ? "Pickup" : "Dropoff"}
          onSave={(day) => save({ [column]: day })}
        />
      );
    case "notes":
      return <InlineTextEdit value={item.notes ?? ""} label="Notes" emptyText={EMPTY} disabled={readOnly} onSave={saveText("notes")} />;
    default: {
      const key = column as `cf_${string}`;
      return textCell(item[key], column, saveText(key));
    }
  }
}
