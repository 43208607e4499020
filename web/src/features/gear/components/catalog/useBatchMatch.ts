// The batch match dialog's scan and link runs over its page-lifetime memory of each item.
import { useState } from "react";

import { batchSummary, byBatchStatus, inGroups, scannedState, type BatchItemState } from "../../model/catalog/batchMatch";
import { shouldStoreAlias } from "../../model/catalog/catalogMatch";
import { BATCH_GROUP_SIZE } from "../../model/catalog/enrichmentDecision";
import { matchGearCatalog } from "../../data/catalog/catalogCalls";
import { batchMatchStates } from "../../data/catalog/matchMemory";
import { useCreateGearAlias, useLinkCatalogItem } from "../../data/catalog/useCatalogLinks";

export interface BatchCandidate {
  id: string;
  name: string;
  category: string | null;
  catalog_item_id: string | null;
}

export function useBatchMatch(equipment: readonly BatchCandidate[], onComplete?: () => void) {
  // Each change to the shared memory bumps this, so the dialog redraws from it.
  const [, setVersion] = useState(0);
  const [scanning, setScanning] = useState(false);
  // Results show once this dialog has scanned; cached ones are loaded by that scan.
  const [scanDone, setScanDone] = useState(false);
  const [linking, setLinking] = useState(false);
  const link = useLinkCatalogItem();
  const createAlias = useCreateGearAlias();
  const candidates = equipment.filter((item) => !item.catalog_item_id);
  const cachedCount = candidates.filter((item) => batchMatchStates.has(item.id)).length;
  const remember = (id: string, state: BatchItemState) => {
    batchMatchStates.set(id, state);
    setVersion((v) => v + 1);
  };

  const scan = async () => {
    setScanning(true);
    const fresh = candidates.filter((item) => !batchMatchStates.has(item.id));
    for (const group of inGroups(fresh, BATCH_GROUP_SIZE)) {
      await Promise.all(
        group.map(async (item) => {
          const rows = await matchGearCatalog(item.name, item.category).catch(() => null);
          remember(item.id, scannedState(rows));
        }),
      );
    }
    setScanning(false);
    setScanDone(true);
  };

  const select = (id: string, catalogId: string | null) => {
    const state = batchMatchStates.get(id);
    if (state) remember(id, { ...state, selectedId: catalogId, status: catalogId ? "matched" : "pending" });
  };

  const linkSelected = async () => {
    setLinking(true);
    for (const item of candidates) {
      const state = batchMatchStates.get(item.id);
      if (!state?.selectedId || state.status === "linked") continue;
      const row = state.matches.find((match) => match.catalog_id === state.selectedId);
      try {
        await link.mutateAsync({ equipmentId: item.id, catalogItemId: state.selectedId });
      } catch {
        continue; // a failing item is left as it was
      }
      if (row && shouldStoreAlias(item.name, row)) createAlias.mutate({ catalogItemId: row.catalog_id, alias: item.name });
      remember(item.id, { ...state, status: "linked" });
    }
    setLinking(false);
    onComplete?.();
  };

  const scanned = (scanDone ? candidates : [])
    .flatMap((item) => {
      const state = batchMatchStates.get(item.id);
      return state ? [{ item, ...state }] : [];
    })
    .sort(byBatchStatus);
  const summary = batchSummary(scanned);
  return { candidates, cachedCount, scanDone, scanned, summary, scanning, linking, scan, select, linkSelected };
}
