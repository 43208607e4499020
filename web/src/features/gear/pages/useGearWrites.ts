// The gear page's writes: one item's fields, its owner, and the selection dock's bulk changes.
import { useCallback, useMemo } from "react";

import type { EquipmentChanges } from "../data/equipmentApi";
import { useProjectEquipment } from "../data/useProjectEquipment";
import { useProjectGearOwners } from "../data/useProjectGearOwners";
import type { EquipmentItem } from "../model/equipment";
import { ownerChanges } from "../model/ownerFill";

export function useGearWrites(projectId: string, equipment: ReturnType<typeof useProjectEquipment>) {
  const { owners } = useProjectGearOwners(projectId);
  const update = equipment.updateEquipment.mutate;
  const save = useCallback((item: EquipmentItem, changes: EquipmentChanges) => update({ id: item.id, ...changes }), [update]);
  const setOwner = useCallback(
    (item: EquipmentItem, text: string) => update({ id: item.id, ...ownerChanges(item, text, owners) }),
    [owners, update],
  );
  const bulk = useMemo(
    () => ({
      /** One update per item, sent together without waiting. */
      apply: (ids: readonly string[], changes: EquipmentChanges) => {
        for (const id of ids) update({ id, ...changes });
      },
      remove: (ids: readonly string[]) => equipment.bulkDeleteEquipment.mutate([...ids]),
    }),
    [equipment.bulkDeleteEquipment, update],
  );
  return { save, setOwner, bulk };
}
