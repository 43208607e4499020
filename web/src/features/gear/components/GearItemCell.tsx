// One cell of a gear table row: the column's in-place editor, or its plain value for viewers.
import { gearStatusLabel, gearStatusTone, nextGearStatus } from "../model/gearStatus";
import { gearDateText } from "../model/gearListView";
import type { EquipmentItem } from "../model/equipment";
import { nextPriority, priorityLabel, priorityTone } from "../model/priority";
import type { GearCellContext } from "./gearCellContext";
import { GearDepartmentPicker } from "./GearDepartmentPicker";
import { CycleChipCell, GearDateCell, GearNotesCell, GearQuantityCell, GearTextCell } from "./gearInlineCells";

const nullIfBlank = (text: string) => (text.trim() === "" ? null : text.trim());

export function GearItemCell({ column, item, context }: { column: string; item: EquipmentItem; context: GearCellContext }) {
  const { onSave, onSetOwner, deptLabel, renderNameChips } = context;
  const readOnly = !onSave;
  const save = (changes: Parameters<NonNullable<GearCellContext["onSave"]>>[1]) => onSave?.(item, changes);
  switch (column) {
    case "name":
      return (
        <div className="flex min-w-0 items-center gap-1.5">
          <GearTextCell
            value={item.name}
            ariaLabel="Name"
            readOnly={readOnly}
            className="font-medium"
            onSave={(name) => {
              if (name.trim()) save({ name: name.trim() });
            }}
          />
          {renderNameChips?.(item)}
        </div>
      );
    case "category":
      return readOnly ? (
        <span className="truncate text-[13px]">{deptLabel(item.category)}</span>
      ) : (
        <GearDepartmentPicker
          value={item.category || "other"}
          portal
          ariaLabel="Department"
          onValueChange={(category) => save({ category })}
        />
      );
    case "status":
      return (
        <CycleChipCell
          value={gearStatusLabel(item.status)}
          tone={gearStatusTone(item.status)}
          readOnly={readOnly}
          ariaLabel={`Status: ${item.status} (click to cycle)`}
          onCycle={() => save({ status: nextGearStatus(item.status) })}
        />
      );
    case "quantity":
      return <GearQuantityCell value={item.quantity} readOnly={readOnly} onSave={(quantity) => save({ quantity })} />;
    case "urgency": {
      const label = priorityLabel(item.urgency);
      return (
        <CycleChipCell
          value={label}
          tone={priorityTone(item.urgency)}
          readOnly={readOnly}
          ariaLabel={`Priority: ${label} (click to cycle)`}
          onCycle={() => save({ urgency: nextPriority(item.urgency) })}
        />
      );
    }
    case "ownership":
      return (
        <GearTextCell value={item.ownership} ariaLabel="Ownership" readOnly={readOnly} onSave={(owner) => onSetOwner?.(item, owner)} />
      );
    case "owner_address":
      return (
        <GearTextCell
          value={item.owner_address}
          ariaLabel="Address"
          readOnly={readOnly}
          onSave={(address) => save({ owner_address: nullIfBlank(address) })}
        />
      );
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
      return (
        <GearNotesCell value={item.notes} ariaLabel="Notes" readOnly={readOnly} onSave={(notes) => save({ notes: nullIfBlank(notes) })} />
      );
    default: {
      const key = column as `cf_${string}`;
      return (
        <GearTextCell
          value={item[key] ?? ""}
          ariaLabel={column}
          readOnly={readOnly}
          onSave={(text) => save({ [key]: nullIfBlank(text) })}
        />
      );
    }
  }
}
