// The catalogue's pieces of the gear list page: chips beside names, the catalogue card of "Tech
// specs", automatic matching after adds, "Gear Intelligence" and the dialogs they open.
import { useMemo, useState } from "react";

import { useCanEditProject } from "@/features/collaborators/data/editRights";
import { useIsAppAdmin } from "@/lib/access/useIsAppAdmin";
import { useOnlineStatus } from "@/lib/offline/connectivity";
import { BatchMatchDialog } from "../components/catalog/BatchMatchDialog";
import { EnrichmentStatusChip } from "../components/catalog/EnrichmentStatusChip";
import { GearCatalogMatchDialog } from "../components/catalog/GearCatalogMatchDialog";
import { GearIntelligenceActions } from "../components/catalog/GearIntelligenceActions";
import { GearSeedImportDialog } from "../components/catalog/GearSeedImportDialog";
import { GearSpecCard } from "../components/catalog/GearSpecCard";
import { useUnlinkCatalogItem } from "../data/catalog/useCatalogLinks";
import { useGearEnrichment } from "../data/catalog/useGearEnrichment";
import type { EquipmentItem } from "../model/equipment";
import type { GearSlots } from "./gearSlots";

type CatalogSlots = Pick<GearSlots, "renderNameChips" | "renderSpecCard" | "onItemAdded" | "onItemsAdded" | "renderIntelligence">;

export function useCatalogGearSlots(projectId: string) {
  const canEdit = useCanEditProject(projectId);
  const online = useOnlineStatus();
  const editable = canEdit && online;
  // Only administrators may write into the shared catalogue, so only they are offered its seed import.
  const { isAdmin } = useIsAppAdmin();
  const { enrichItem, enrichBatch } = useGearEnrichment(projectId);
  const { mutate: unlink } = useUnlinkCatalogItem();
  const [matching, setMatching] = useState<EquipmentItem | null>(null);
  const [seedOpen, setSeedOpen] = useState(false);
  const [batchItems, setBatchItems] = useState<readonly EquipmentItem[] | null>(null);

  const slots = useMemo<CatalogSlots>(
    () => ({
      renderNameChips: (item) =>
        item.catalog_item_id ? (
          <GearSpecCard compact catalogItemId={item.catalog_item_id} />
        ) : (
          <EnrichmentStatusChip status={item.enrichment_status} onClick={editable ? () => setMatching(item) : undefined} />
        ),
      renderSpecCard: (item) => (
        <GearSpecCard
          catalogItemId={item.catalog_item_id}
          onLinkClick={editable ? () => setMatching(item) : undefined}
          onUnlinkClick={editable && item.catalog_item_id ? () => unlink({ equipmentId: item.id }) : undefined}
        />
      ),
      onItemAdded: (item) => void enrichItem(item.id, item.name, item.category),
      onItemsAdded: (items) => void enrichBatch(items),
      renderIntelligence: ({ items }) => {
        const unlinkedCount = items.filter((item) => !item.catalog_item_id).length;
        if (!isAdmin && unlinkedCount === 0) return null;
        return (
          <GearIntelligenceActions
            unlinkedCount={unlinkedCount}
            onSeedImport={isAdmin ? () => setSeedOpen(true) : undefined}
            onBatchMatch={() => setBatchItems(items)}
          />
        );
      },
    }),
    [editable, isAdmin, enrichItem, enrichBatch, unlink],
  );

  const dialogs = (
    <>
      {matching && (
        <GearCatalogMatchDialog
          open
          onOpenChange={(open) => !open && setMatching(null)}
          equipmentId={matching.id}
          equipmentName={matching.name}
          equipmentCategory={matching.category}
        />
      )}
      <GearSeedImportDialog open={seedOpen} onOpenChange={setSeedOpen} />
      <BatchMatchDialog open={batchItems !== null} onOpenChange={(open) => !open && setBatchItems(null)} equipment={batchItems ?? []} />
    </>
  );
  return { slots, dialogs };
}
