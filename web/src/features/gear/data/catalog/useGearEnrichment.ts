// Automatic catalogue matching of gear items right after they are added (see enrichItem.ts for
// the rules). Failures are never shown: the item ends unlinked and can be linked by hand.
import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useMemo } from "react";

import { supabase } from "@/lib/backend/supabase";
import { gearSummaryKey, projectEquipmentKey, projectTechSummaryKey } from "../../model/equipment";
import { BATCH_GROUP_SIZE, SUMMARY_REFRESH_DELAY_MS } from "../../model/catalog/enrichmentDecision";
import { matchGearCatalog, vectorMatchGear } from "./catalogCalls";
import { enrichMany, enrichOne, type EnrichmentDeps, type EnrichmentFields, type EnrichmentResult } from "./enrichItem";
import { isGearVectorMatchOn } from "./gearVectorFlag";
import { gearMatchCache } from "./matchMemory";

export type { EnrichmentResult } from "./enrichItem";

// One per page: items matched now, and the one pending summary refresh, which every new link
// postpones so that many links refresh the summaries once.
const inProgress = new Set<string>();
let summaryTimer: ReturnType<typeof setTimeout> | undefined;

function scheduleSummaryRefresh(client: QueryClient, projectId: string) {
  clearTimeout(summaryTimer);
  summaryTimer = setTimeout(() => {
    void client.invalidateQueries({ queryKey: gearSummaryKey(projectId) });
    void client.invalidateQueries({ queryKey: projectTechSummaryKey(projectId) });
  }, SUMMARY_REFRESH_DELAY_MS);
}

async function updateEnrichment(equipmentId: string, fields: EnrichmentFields): Promise<void> {
  const { error } = await supabase.from("project_equipment").update(fields).eq("id", equipmentId);
  if (error) throw error;
}

export function useGearEnrichment(projectId: string | undefined) {
  const client = useQueryClient();
  return useMemo(() => {
    const project = projectId ?? "";
    const deps: EnrichmentDeps = {
      match: matchGearCatalog,
      vectorMatch: (name, category) => vectorMatchGear(name, category),
      vectorOn: isGearVectorMatchOn,
      update: updateEnrichment,
      refreshList: () => void client.invalidateQueries({ queryKey: projectEquipmentKey(project) }),
      scheduleSummaryRefresh: () => scheduleSummaryRefresh(client, project),
      cache: gearMatchCache,
      inProgress,
    };
    return {
      enrichItem: (id: string, name: string, category: string | null): Promise<EnrichmentResult> => enrichOne(deps, { id, name, category }),
      enrichBatch: (items: readonly { id: string; name: string; category: string | null }[]): Promise<EnrichmentResult[]> =>
        enrichMany(deps, items, BATCH_GROUP_SIZE),
    };
  }, [client, projectId]);
}
