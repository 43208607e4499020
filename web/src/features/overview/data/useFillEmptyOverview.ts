// Fills an overview that has no block yet with the project owner's choice, whoever opens it
// first: the overview widgets of the owner's project preset, or without them the starter layout
// of a titled project. The backend tells every editor of the overview about the owner's preset
// and inserts a fill only into a page that is still empty.
import { useQuery } from "@tanstack/react-query";
import { useEffect, useMemo } from "react";

import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useAuth } from "@/lib/auth/AuthProvider";
import { usePresetSandbox } from "@/components/frame/PresetSandboxContext";
import { HIDDEN_WIDGET_TYPES } from "@/features/widgets/model/registry";
import { presetSeedBlocks } from "../model/ownerDefault";
import { fetchOwnerOverviewPreset, ownerOverviewPresetKey } from "./layoutBlocksApi";
import type { LayoutBlocks } from "./useLayoutBlocks";

export interface FillEmptyOptions {
  projectId: string;
  layout: Pick<LayoutBlocks, "blocks" | "blocksResolved" | "isLoading" | "seedDefaults" | "seedInitialWidgetsIfEmpty">;
  canEdit: boolean;
  /** Called once the owner's preset is in place on an overview the signed-in owner opened. */
  onOwnerLayoutApplied: () => void;
}

export function useFillEmptyOverview({ projectId, layout, canEdit, onOwnerLayoutApplied }: FillEmptyOptions): void {
  const userId = useAuth().user?.id;
  const { isPresetSandbox } = usePresetSandbox();
  const { projects } = useProjects();
  const project = projects.find((row) => row.id === projectId);
  const { blocksResolved, isLoading, seedDefaults, seedInitialWidgetsIfEmpty } = layout;
  const empty = blocksResolved && !isLoading && layout.blocks.length === 0;
  const ownerPreset = useQuery({
    queryKey: ownerOverviewPresetKey(projectId),
    queryFn: () => fetchOwnerOverviewPreset(projectId),
    enabled: empty && canEdit && projectId !== "" && !isPresetSandbox,
  });
  const presetBlocks = ownerPreset.data;
  const ownerSeed = useMemo(() => presetSeedBlocks(presetBlocks, HIDDEN_WIDGET_TYPES), [presetBlocks]);
  const hasOwnerLayout = (presetBlocks?.length ?? 0) > 0;
  const ownerId = project?.user_id;
  const isOwner = userId !== undefined && ownerId === userId;
  const presetKnown = ownerPreset.isSuccess;
  const title = project?.title;

  useEffect(() => {
    if (!empty || !canEdit || !presetKnown) return;
    let cancelled = false;
    if (hasOwnerLayout) {
      if (!ownerId) return;
      void seedInitialWidgetsIfEmpty(ownerSeed, { ownerUserId: ownerId }).then((applied) => {
        if (applied && isOwner && !cancelled) onOwnerLayoutApplied();
      });
    } else if (title) {
      void seedDefaults();
    }
    return () => {
      cancelled = true;
    };
  }, [
    empty,
    canEdit,
    presetKnown,
    hasOwnerLayout,
    ownerId,
    isOwner,
    ownerSeed,
    title,
    seedDefaults,
    seedInitialWidgetsIfEmpty,
    onOwnerLayoutApplied,
  ]);
}
