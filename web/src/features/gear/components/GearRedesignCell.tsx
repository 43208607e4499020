// One cell of the redesigned gear table: the unified table's in-place editors.
import { InlineTextEdit } from "@/features/shotlist/components/editors/InlineTextEdit";
import { InlineTextCell } from "@/features/shotlist/components/table/InlineTextCell";
import { useGearDepartments } from "../data/useGearDepartments";
import type { EquipmentItem } from "../model/equipment";
import { gearDateText } from "../model/gearListView";
import { gearStatusLabel, gearStatusTone, nextGearStatus } from "../model/gearStatus";
import { nextPriority, priorityLabel, priorityTone } from "../model/priority";
import type { GearCellContext } from "./gearCellContext";
import { GearDepartmentSelect } from "./GearDepartmentSelect";
import { CycleChipCell, GearDateCell, GearQuantityCell } from "./gearInlineCells";

const EMPTY = "-";
const nullIfBlank = (text: string) => (text.trim() === "" ? null : text.trim());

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
  const readOnly = !context.onSave;
  const save = (changes: Parameters<NonNullable<GearCellContext["onSave"]>>[1]) => context.onSave?.(item, changes);
  switch (column) {
    case "name":
      return (
        <div className="flex min-w-0 flex-1 items-center gap-1.5">
          <InlineTextCell
            value={item.name}
            label="Name"
            emptyText={EMPTY}
            disabled={readOnly}
            onSave={(name) => {
              if (name.trim()) save({ name: name.trim() });
            }}
          />
          {context.renderNameChips?.(item)}
        </div>
      );
    case "category":
      return readOnly ? (
        <span className="truncate text-sm">{departments.deptLabel(item.category)}</span>
      ) : (
        <GearDepartmentSelect value={item.category} departments={departments} onChange={(category) => save({ category })} />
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
        <InlineTextCell
          value={item.ownership ?? ""}
          label="Ownership"
          emptyText={EMPTY}
          disabled={readOnly}
          onSave={(owner) => context.onSetOwner?.(item, owner)}
        />
      );
    case "owner_address":
      return (
        <InlineTextCell
          value={item.owner_address ?? ""}
          label="Address"
          emptyText={EMPTY}
          disabled={readOnly}
          onSave={(address) => save({ owner_address: nullIfBlank(address) })}
        />
      );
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
      return (
        <InlineTextEdit
          value={item.notes ?? ""}
          label="Notes"
          emptyText={EMPTY}
          disabled={readOnly}
          onSave={(notes) => save({ notes: nullIfBlank(notes) })}
        />
      );
    default: {
      const key = column as `cf_${string}`;
      return (
        <InlineTextCell
          value={item[key] ?? ""}
          label={column}
          emptyText={EMPTY}
          disabled={readOnly}
          onSave={(text) => save({ [key]: nullIfBlank(text) })}
        />
      );
    }
  }
}
