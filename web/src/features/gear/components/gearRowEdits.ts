// How a gear table's cells write an item, alike in both tables: a viewer's cells only show, a
// name is never saved blank, and a cleared text is stored as nothing.
import type { EquipmentChanges } from "../data/equipmentApi";
import type { EquipmentItem } from "../model/equipment";
import type { GearCellContext } from "./gearCellContext";

export type GearTextColumn = "owner_address" | "notes" | `cf_${string}`;

const nullIfBlank = (text: string) => (text.trim() === "" ? null : text.trim());

export function gearRowEdits(item: EquipmentItem, context: GearCellContext) {
  const save = (changes: EquipmentChanges) => context.onSave?.(item, changes);
  return {
    readOnly: !context.onSave,
    save,
    saveName: (name: string) => {
      if (name.trim()) save({ name: name.trim() });
    },
    saveOwner: (owner: string) => context.onSetOwner?.(item, owner),
    saveText: (column: GearTextColumn) => (text: string) => save({ [column]: nullIfBlank(text) }),
  };
}

export type GearRowEdits = ReturnType<typeof gearRowEdits>;
