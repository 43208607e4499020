// What the gear list's top bar shares: the quick link (the first active gear link, made when
// there is none) and the links panel with the departments and owners of the list.
import { useCallback, useMemo } from "react";

import { useGearShares } from "../../data/sharing/useGearShares";
import { gearCategoryOptions, gearOwnerOptions, type GearOwnerOption } from "../../model/sharing/gearShare";
import { GearSharePanel } from "./GearSharePanel";

export function useGearShareSlots(projectId: string, items: readonly { category: string | null; ownership: string | null }[]) {
  const { getShareLinkUrl } = useGearShares(projectId);
  // Keyed by their text, so a list read again with the same departments and owners keeps the panel.
  const categoryKey = JSON.stringify(gearCategoryOptions(items));
  const ownerKey = JSON.stringify(gearOwnerOptions(items));
  const categoryOptions = useMemo(() => JSON.parse(categoryKey) as string[], [categoryKey]);
  const ownerOptions = useMemo(() => JSON.parse(ownerKey) as GearOwnerOption[], [ownerKey]);
  const renderSharePanel = useCallback(
    () => <GearSharePanel projectId={projectId} categoryOptions={categoryOptions} ownerOptions={ownerOptions} />,
    [projectId, categoryOptions, ownerOptions],
  );
  return useMemo(() => ({ getShareLinkUrl, renderSharePanel }), [getShareLinkUrl, renderSharePanel]);
}
