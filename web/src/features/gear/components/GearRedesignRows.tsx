// One department's rows of the redesigned gear table, only those near the view drawn.
import type { ReactNode } from "react";

import { useFocusedRow } from "@/components/table/primitive/useFocusedRow";
import { usePageWindow } from "@/components/table/primitive/usePageWindow";
import { TABLE_ROW_HEIGHT } from "@/features/shotlist/model/tableDefinition";
import { ITEM_FOCUS_TYPES, type EquipmentItem } from "../model/equipment";

export function GearRedesignRows({ items, renderRow }: { items: readonly EquipmentItem[]; renderRow: (item: EquipmentItem) => ReactNode }) {
  const rows = usePageWindow<HTMLDivElement>({
    count: items.length,
    estimateSize: () => TABLE_ROW_HEIGHT,
    keyOf: (index) => items[index]?.id ?? "",
  });
  useFocusedRow(ITEM_FOCUS_TYPES, (_type, id) => items.findIndex((item) => item.id === id), rows);
  return (
    <div ref={rows.anchor} style={{ paddingTop: rows.paddingTop, paddingBottom: rows.paddingBottom }}>
      {rows.items.map((virtual) => {
        const item = items[virtual.index];
        return item ? (
          <div key={virtual.key} ref={rows.virtualizer.measureElement} data-index={virtual.index} data-equipment-id={item.id}>
            {renderRow(item)}
          </div>
        ) : null;
      })}
    </div>
  );
}
