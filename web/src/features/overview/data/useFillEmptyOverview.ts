// Fills an overview that has no block yet with the project owner's choice, whoever opens it
// first: the overview widgets of the owner's project preset, else the owner's default layout for
// new projects (a built-in preset or a saved template) while the project has not had it yet,
// else the starter layout of a titled project. The backend tells every editor of the overview
// about the owner's preset and default and inserts a fill only into a page that is still empty;
// only the owner's own application marks the project as having had its default.
import { useQuery } from "@tanstack/react-query";
import { useEffect, useMemo } from "react";

import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useAuth } from "@/lib/auth/AuthProvider";
import { usePresetSandbox } from "@/components/frame/PresetSandboxContext";
import { HIDDEN_WIDGET_TYPES } from "@/features/widgets/model/registry";
import { presetSeedBlocks, type SeedBlock } from "../model/ownerDefault";
import { resolveOwnerDefault } from "../model/layoutPresets";
import { parseDefaultLayoutPref } from "../model/layoutPresets";
import { fetchOwnerOverviewDefault, fetchOwnerOverviewPreset, ownerOverviewDefaultKey, ownerOverviewPresetKey } from "./layoutBlocksApi";
import type { LayoutBlocks } from "./useLayoutBlocks";

export interface FillEmptyOptions {
  projectId: string;
  layout: Pick<LayoutBlocks, "blocks" | "blocksResolved" | "isLoading" | "seedDefaults" | "seedInitialWidgetsIfEmpty">;
  canEdit: boolean;
  /** Called once the owner's layout is in place on an overview the signed-in owner opened. */
  onOwnerLayoutApplied: () => void;
}

type Fill = { kind: "wait" } | { kind: "starter" } | { kind: "owner"; blocks: SeedBlock[] };

export function useFillEmptyOverview({ projectId, layout, canEdit, onOwnerLayoutApplied }: FillEmptyOptions): void {
  const userId = useAuth().user?.id;
  const { isPresetSandbox } = usePresetSandbox();
  const { projects } = useProjects();
  const project = projects.find((row) => row.id === projectId);
  const { blocksResolved, isLoading, seedDefaults, seedInitialWidgetsIfEmpty } = layout;
  const empty = blocksResolved && !isLoading && layout.blocks.length === 0;
  const asks = empty && canEdit && projectId !== "" && !isPresetSandbox;
  const ownerPreset = useQuery({
    queryKey: ownerOverviewPresetKey(projectId),
    queryFn: () => fetchOwnerOverviewPreset(projectId),
    enabled: asks,
  });
  const ownerId = project?.user_id;
  const isOwner = userId !== undefined && ownerId === userId;
  const defaultApplies = project !== undefined && project.owner_default_overview_layout_applied !== true;
  const ownerDefault = useQuery({
    queryKey: ownerOverviewDefaultKey(projectId),
    queryFn: () => fetchOwnerOverviewDefault(projectId),
    enabled: asks && defaultApplies,
  });
  const presetBlocks = ownerPreset.data;
  const title = project?.title;

  const fill = useMemo<Fill>(() => {
    if (!ownerPreset.isSuccess) return { kind: "wait" };
    const fromPreset = presetSeedBlocks(presetBlocks, HIDDEN_WIDGET_TYPES);
    if ((presetBlocks?.length ?? 0) > 0) return fromPreset.length > 0 ? { kind: "owner", blocks: fromPreset } : { kind: "wait" };
    if (!defaultApplies) return { kind: "starter" };
    if (!ownerDefault.isSuccess) return { kind: "wait" };
    const source = resolveOwnerDefault(
      parseDefaultLayoutPref(ownerDefault.data),
      { loaded: true, blocks: ownerDefault.data?.template_blocks ?? null },
      HIDDEN_WIDGET_TYPES,
    );
    return source.kind === "layout" ? { kind: "owner", blocks: source.blocks } : source;
  }, [ownerPreset.isSuccess, presetBlocks, defaultApplies, ownerDefault.isSuccess, ownerDefault.data]);

  useEffect(() => {
    if (!empty || !canEdit || fill.kind === "wait") return;
    let cancelled = false;
    if (fill.kind === "owner") {
      if (!ownerId) return;
      void seedInitialWidgetsIfEmpty(fill.blocks, { ownerUserId: ownerId }).then((applied) => {
        if (applied && isOwner && !cancelled) onOwnerLayoutApplied();
      });
    } else if (title) {
      void seedDefaults();
    }
    return () => {
      cancelled = true;
    };
  }, [empty, canEdit, fill, ownerId, isOwner, title, seedDefaults, seedInitialWidgetsIfEmpty, onOwnerLayoutApplied]);
}
