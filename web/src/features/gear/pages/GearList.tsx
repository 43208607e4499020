// The project's gear list on /project/:id/gear.
import { useMemo } from "react";
import { useParams } from "react-router-dom";

import { ShotlistToolbarConfigProvider } from "@/components/frame/ShotlistToolbarConfig";
import { AddFromPackagePanel } from "../components/packages/AddFromPackagePanel";
import { useGearShareSlots } from "../components/sharing/useGearShareSlots";
import { useProjectEquipment } from "../data/useProjectEquipment";
import type { GearSlots } from "./gearSlots";
import { GearWorkspace } from "./GearWorkspace";

export default function GearList() {
  const { id: projectId = "" } = useParams();
  const { equipment } = useProjectEquipment(projectId);
  const sharing = useGearShareSlots(projectId, equipment);
  const slots = useMemo<GearSlots>(
    () => ({
      renderAddFromPackage: (props) => <AddFromPackagePanel {...props} />,
      getShareLinkUrl: sharing.getShareLinkUrl,
      renderSharePanel: sharing.renderSharePanel,
    }),
    [sharing],
  );
  return (
    <ShotlistToolbarConfigProvider projectId={projectId} pageKey="gear">
      <div className="h-full overflow-auto" data-testid="gear-page">
        <GearWorkspace projectId={projectId} slots={slots} />
      </div>
    </ShotlistToolbarConfigProvider>
  );
}
