// What the gear views need to show and edit an item, handed down from the page.
import type { ReactNode } from "react";

import type { EquipmentChanges } from "../data/equipmentApi";
import type { EquipmentItem } from "../model/equipment";

export interface GearCellContext {
  /** Absent for viewers and while offline: values are shown only. */
  onSave?: (item: EquipmentItem, changes: EquipmentChanges) => void;
  /** Sets the owner, filling the project's saved address for it when the item has none. */
  onSetOwner?: (item: EquipmentItem, owner: string) => void;
  deptLabel: (value: string | null | undefined) => string;
  showOwnerAddress: boolean;
  /** Beside an item's name: its catalogue chips, supplied by catalogue matching. */
  renderNameChips?: (item: EquipmentItem) => ReactNode;
  /** The linked catalogue item's full card of technical figures, supplied by the catalogue. */
  renderSpecCard?: (item: EquipmentItem) => ReactNode;
}
