// What the gear list's top bar shares: the quick link (the first active gear link, made when
// there is none) and the links panel with the departments and owners of the list.
import { useCallback, useMemo } from "react";

import { useGearShares } from "../../data/sharing/useGearShares";
import { gearCategoryOptions, gearOwnerOptions } from "../../model/sharing/gearShare";
import { GearSharePanel } from "./GearSharePanel";

export function useGearShareSlots(projectId: string, items: readonly { category: string | null; ownership: string | null }[]) {
  const { getShareLinkUrl } = useGearShares(projectId);
  const categoryOptions = useMemo(() => gearCategoryOptions(items), [items]);
  const ownerOptions = useMemo(() => gearOwnerOptions(items), [items]);
  const renderSharePanel = useCallback(
    () => <GearSharePanel projectId={projectId} categoryOptions={categoryOptions} ownerOptions={ownerOptions} />,
    [projectId, categoryOptions, ownerOptions],
  );
  return useMemo(() => ({ getShareLinkUrl, renderSharePanel }), [getShareLinkUrl, renderSharePanel]);
}
