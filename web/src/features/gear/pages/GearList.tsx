// The project's gear list on /project/:id/gear.
import { useMemo } from "react";
import { useParams } from "react-router-dom";

import { ShotlistToolbarConfigProvider } from "@/components/frame/ShotlistToolbarConfig";
import type { GearSlots } from "./gearSlots";
import { GearWorkspace } from "./GearWorkspace";
import { useCatalogGearSlots } from "./useCatalogGearSlots";

export default function GearList() {
  const { id: projectId = "" } = useParams();
  const catalog = useCatalogGearSlots(projectId);
  const slots = useMemo<GearSlots>(() => ({ ...catalog.slots }), [catalog.slots]);
  return (
    <ShotlistToolbarConfigProvider projectId={projectId} pageKey="gear">
      <div className="h-full overflow-auto" data-testid="gear-page">
        <GearWorkspace projectId={projectId} slots={slots} />
        {catalog.dialogs}
      </div>
    </ShotlistToolbarConfigProvider>
  );
}
