// Fills an overview that has no block yet with the project owner's choice, whoever opens it
// first: the overview widgets of the owner's project preset, or without them the starter layout
// of a titled project. The owner's own default layout for new projects (a built-in preset or a
// saved template) comes in where the preset has no widgets, only when the owner opens the
// project and only once per project. The backend tells every editor of the overview about the
// owner's preset and inserts a fill only into a page that is still empty.
import { useQuery } from "@tanstack/react-query";
import { useEffect, useMemo } from "react";

import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useAuth } from "@/lib/auth/AuthProvider";
import { usePresetSandbox } from "@/components/frame/PresetSandboxContext";
import { HIDDEN_WIDGET_TYPES } from "@/features/widgets/model/registry";
import { presetSeedBlocks, type SeedBlock } from "../model/ownerDefault";
import { resolveOwnerDefault } from "../model/layoutPresets";
import { fetchOwnerOverviewPreset, ownerOverviewPresetKey } from "./layoutBlocksApi";
import { useDefaultLayoutTemplate, useDefaultOverviewLayout } from "./layoutTemplates";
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
  const ownerPreset = useQuery({
    queryKey: ownerOverviewPresetKey(projectId),
    queryFn: () => fetchOwnerOverviewPreset(projectId),
    enabled: empty && canEdit && projectId !== "" && !isPresetSandbox,
  });
  const ownerId = project?.user_id;
  const isOwner = userId !== undefined && ownerId === userId;
  const ownDefaultApplies = isOwner && project?.owner_default_overview_layout_applied !== true;
  const { defaultPref, isLoading: prefLoading } = useDefaultOverviewLayout();
  const templateId = ownDefaultApplies && defaultPref?.kind === "template" ? defaultPref.templateId : null;
  const template = useDefaultLayoutTemplate(templateId);
  const presetBlocks = ownerPreset.data;
  const title = project?.title;

  const fill = useMemo<Fill>(() => {
    if (!ownerPreset.isSuccess) return { kind: "wait" };
    const fromPreset = presetSeedBlocks(presetBlocks, HIDDEN_WIDGET_TYPES);
    if ((presetBlocks?.length ?? 0) > 0) return fromPreset.length > 0 ? { kind: "owner", blocks: fromPreset } : { kind: "wait" };
    if (!ownDefaultApplies) return { kind: "starter" };
    if (prefLoading) return { kind: "wait" };
    const source = resolveOwnerDefault(
      defaultPref,
      { loaded: templateId === null || !template.isLoading, blocks: template.data?.blocks ?? null },
      HIDDEN_WIDGET_TYPES,
    );
    return source.kind === "layout" ? { kind: "owner", blocks: source.blocks } : source;
  }, [ownerPreset.isSuccess, presetBlocks, ownDefaultApplies, prefLoading, defaultPref, templateId, template.isLoading, template.data]);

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
