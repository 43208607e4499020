// The cells both gear tables show alike: the status and the priority, chips that cycle on a
// click, and the quantity.
import type { EquipmentItem } from "../model/equipment";
import { gearStatusLabel, gearStatusTone, nextGearStatus } from "../model/gearStatus";
import { nextPriority, priorityLabel, priorityTone } from "../model/priority";
import { CycleChipCell, GearQuantityCell } from "./gearInlineCells";
import type { GearRowEdits } from "./gearRowEdits";

export const GEAR_CHIP_COLUMNS = ["status", "quantity", "urgency"] as const;
export type GearChipColumn = (typeof GEAR_CHIP_COLUMNS)[number];

export const isGearChipColumn = (column: string): column is GearChipColumn => (GEAR_CHIP_COLUMNS as readonly string[]).includes(column);

export function GearChipCell({ column, item, edits }: { column: GearChipColumn; item: EquipmentItem; edits: GearRowEdits }) {
  const { readOnly, save } = edits;
  switch (column) {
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
  }
}
