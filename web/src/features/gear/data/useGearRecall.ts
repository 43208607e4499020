// Everything the gear form's owner and address suggestions draw on, as ready-made rows.
import { useMemo } from "react";

import type { EquipmentItem } from "../model/equipment";
import { pairingMap, projectRecallRows, savedAddressRows, savedOwnerRows } from "../model/recallRows";
import { useEquipmentRecallSource } from "./useEquipmentRecallSource";
import { useGearRecallDismissals } from "./useGearRecallDismissals";
import { useProjectGearOwners } from "./useProjectGearOwners";
import { useSavedGearAddresses, useSavedGearOwners } from "./useSavedGearValues";

export function useGearRecall(projectId: string | undefined, projectEquipment: readonly EquipmentItem[]) {
  const saved = useSavedGearOwners();
  const addresses = useSavedGearAddresses();
  const projectOwners = useProjectGearOwners(projectId);
  const dismissals = useGearRecallDismissals(projectId);
  const source = useEquipmentRecallSource();
  const sourceRows = source.data;

  const rows = useMemo(() => {
    const elsewhere = sourceRows ?? [];
    return {
      projectOwners: projectRecallRows(projectEquipment, "owner", dismissals.dismissedOwners),
      projectAddresses: projectRecallRows(projectEquipment, "address", dismissals.dismissedAddresses),
      savedOwners: savedOwnerRows(saved.owners, pairingMap(projectEquipment, elsewhere, "owner")),
      savedAddresses: savedAddressRows(addresses.addresses, pairingMap(projectEquipment, elsewhere, "address")),
    };
  }, [projectEquipment, sourceRows, dismissals.dismissedOwners, dismissals.dismissedAddresses, saved.owners, addresses.addresses]);

  return { rows, saved, addresses, projectOwners, dismissals };
}
