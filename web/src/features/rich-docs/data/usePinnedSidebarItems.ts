// The project's pinned documents as the sidebar lists them, and their reordering by drag.
import { useCallback, useMemo } from "react";
import { toast } from "sonner";

import type { PinnedItem } from "@/components/primitives/layouts/ShellScope";

import { docTypeToPinnedType } from "../model/docTypes";
import { usePinnedDocuments } from "./usePinnedDocuments";

export function usePinnedSidebarItems(projectId: string | undefined) {
  const { pinnedDocs, reorderPinned } = usePinnedDocuments(projectId);
  const pinnedItems = useMemo<PinnedItem[]>(
    () =>
      pinnedDocs.map((document) => ({
        id: document.id,
        type: docTypeToPinnedType(document.type),
        label: document.title || "Untitled",
        href: `/project/${projectId}/documents/${document.id}`,
      })),
    [pinnedDocs, projectId],
  );
  const onReorderPinned = useCallback(
    (ids: string[]) => void reorderPinned(ids).catch(() => toast.error("Could not reorder pinned documents.")),
    [reorderPinned],
  );
  return { pinnedItems, onReorderPinned };
}
