// The project's gear list on /project/:id/gear.
import { useMemo } from "react";
import { useParams } from "react-router-dom";

import { ShotlistToolbarConfigProvider } from "@/components/frame/ShotlistToolbarConfig";
import { AddFromPackagePanel } from "../components/packages/AddFromPackagePanel";
import { useGearShareSlots } from "../components/sharing/useGearShareSlots";
import { useProjectEquipment } from "../data/useProjectEquipment";
import type { GearSlots } from "./gearSlots";
import { GearWorkspace } from "./GearWorkspace";
import { useCatalogGearSlots } from "./useCatalogGearSlots";

export default function GearList() {
  const { id: projectId = "" } = useParams();
  const catalog = useCatalogGearSlots(projectId);
  const { equipment } = useProjectEquipment(projectId);
  const sharing = useGearShareSlots(projectId, equipment);
  const slots = useMemo<GearSlots>(
    () => ({
      ...catalog.slots,
      renderAddFromPackage: (props) => <AddFromPackagePanel {...props} />,
      getShareLinkUrl: sharing.getShareLinkUrl,
      renderSharePanel: sharing.renderSharePanel,
    }),
    [catalog.slots, sharing],
  );
  return (
    <ShotlistToolbarConfigProvider projectId={projectId} pageKey="gear">
      <div className="h-full overflow-auto" data-testid="gear-page">
        <GearWorkspace projectId={projectId} slots={slots} />
        {catalog.dialogs}
      </div>
    </ShotlistToolbarConfigProvider>
  );
}
