// Fills an overview that has no block yet: the owner gets the overview widgets of their project
// preset, anyone else who may write it (or an owner without such a preset) the starter layout of
// a titled project.
import { useEffect, useMemo } from "react";

import { useProjectPreset } from "@/lib/preset/projectPreset";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useAuth } from "@/lib/auth/AuthProvider";
import { HIDDEN_WIDGET_TYPES } from "@/features/widgets/model/registry";
import { presetSeedBlocks } from "../model/ownerDefault";
import type { LayoutBlocks } from "./useLayoutBlocks";

export interface FillEmptyOptions {
  projectId: string;
  layout: Pick<LayoutBlocks, "blocks" | "blocksResolved" | "isLoading" | "seedDefaults" | "seedInitialWidgetsIfEmpty">;
  canEdit: boolean;
  /** Called once the owner's layout is in place. */
  onOwnerLayoutApplied: () => void;
}

export function useFillEmptyOverview({ projectId, layout, canEdit, onOwnerLayoutApplied }: FillEmptyOptions): void {
  const userId = useAuth().user?.id;
  const { projects } = useProjects();
  const project = projects.find((row) => row.id === projectId);
  const { preset, isLoading: presetLoading } = useProjectPreset();
  const presetBlocks = preset?.overviewBlocks;
  const ownerSeed = useMemo(() => presetSeedBlocks(presetBlocks, HIDDEN_WIDGET_TYPES), [presetBlocks]);
  const isOwner = userId !== undefined && project?.user_id === userId;
  const hasOwnerLayout = isOwner && (presetBlocks?.length ?? 0) > 0;
  const { blocksResolved, isLoading, seedDefaults, seedInitialWidgetsIfEmpty } = layout;
  const empty = blocksResolved && !isLoading && layout.blocks.length === 0;
  const title = project?.title;

  useEffect(() => {
    if (!empty || presetLoading) return;
    let cancelled = false;
    if (hasOwnerLayout && userId) {
      void seedInitialWidgetsIfEmpty(ownerSeed, { ownerUserId: userId }).then((applied) => {
        if (applied && !cancelled) onOwnerLayoutApplied();
      });
    } else if (canEdit && title) {
      void seedDefaults();
    }
    return () => {
      cancelled = true;
    };
  }, [
    empty,
    presetLoading,
    hasOwnerLayout,
    userId,
    ownerSeed,
    canEdit,
    title,
    seedDefaults,
    seedInitialWidgetsIfEmpty,
    onOwnerLayoutApplied,
  ]);
}
