// A project page's layout: the stored blocks, a local list that shows changes before (or instead
// of) the backend answering, and every change the page can make to it. Inside the preset
// sandbox the layout lives in the preset draft and nothing reaches the backend.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useMemo, useRef, useState } from "react";

import { usePresetSandbox } from "@/components/frame/PresetSandboxContext";
import { useAuth } from "@/lib/auth/AuthProvider";
import { isNetworkLikeError } from "@/lib/backend/networkErrors";
import { useCacheQueryData, useOfflineFallback } from "@/lib/offline/useOfflineFallback";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import { toast } from "@/lib/toast/toastStore";
import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";
import type { WidgetSize } from "@/features/widgets/model/sizes";
import { blockFromRow, blockToRow, OVERVIEW_PAGE_KEY, type LayoutBlock, type LayoutBlockRow, type TextAlign } from "../model/layoutBlock";
import {
  batchUpdates,
  moveBlock as moved,
  newBlockShape,
  nextOrderIndex,
  presetLayout,
  resizeBlock,
  sameIdsInOrder,
  sortByOrder,
  type PresetBlock,
} from "../model/layoutOps";
import { sandboxBlocks, sandboxDraft } from "../model/sandboxLayout";
import { seedRows, type SeedBlock } from "../model/ownerDefault";
import {
  applyLayoutPreset,
  applyOwnerDefaultLayout,
  deleteLayoutBlock,
  fetchLayoutBlocks,
  fetchProjectOwner,
  fillEmptyLayout,
  fillWithStarterLayout,
  insertLayoutBlock,
  layoutBlocksKey,
  updateLayoutBlock,
  type LayoutRowPatch,
} from "./layoutBlocksApi";
import { DelayedWrites } from "./delayedWrites";

export const TEXT_WRITE_DELAY_MS = 500;
export const ALREADY_ON_PAGE_TEXT = "Widget already on dashboard";
export const BATCH_FAILED_TEXT = "Failed to save widget layout";

export interface LayoutBlocks {
  blocks: LayoutBlock[];
  blocksResolved: boolean;
  isLoading: boolean;
  addBlock: (type: string, colSpan?: number, slotW?: number, slotH?: number) => Promise<void>;
  removeBlock: (id: string) => Promise<void>;
  moveBlock: (activeId: string, overId: string) => void;
  setBlockSize: (id: string, size: WidgetSize) => void;
  updateLayoutBatch: (blocks: readonly LayoutBlock[]) => Promise<void>;
  updateTitle: (id: string, title: string | undefined) => void;
  updateContentHtml: (id: string, html: string | undefined) => void;
  updateAlign: (id: string, align: TextAlign) => void;
  applyPreset: (blocks: readonly PresetBlock[]) => Promise<void>;
  seedDefaults: () => Promise<void>;
  seedInitialWidgetsIfEmpty: (blocks: readonly SeedBlock[], options: { ownerUserId: string }) => Promise<boolean>;
  setBlocks: (updater: (blocks: LayoutBlock[]) => LayoutBlock[]) => void;
}

const blocksFromRows = (rows: LayoutBlockRow[]) => rows.map(blockFromRow);

// Failed writes speak the application's one language for database errors.
function showError(error: unknown): void {
  toast({ title: writeErrorCopy(error), variant: "destructive" });
}

const isDuplicate = (error: unknown) => typeof error === "object" && error !== null && (error as { code?: unknown }).code === "23505";

// Owner layouts being applied anywhere on the page, by project and page key, so two panes of one
// project never apply it together.
const seedsInFlight = new Set<string>();

export function useLayoutBlocks(projectId: string | undefined, pageKey: string = OVERVIEW_PAGE_KEY): LayoutBlocks {
  const queryClient = useQueryClient();
  const userId = useAuth().user?.id;
  const sandbox = usePresetSandbox();
  const inSandbox = sandbox.isPresetSandbox;
  const key = useMemo(() => layoutBlocksKey(projectId, pageKey), [projectId, pageKey]);

  const query = useQuery({
    queryKey: key,
    enabled: Boolean(projectId) && !inSandbox,
    // The cache holds the table's rows (as the sandbox's sample does); the page reads blocks.
    queryFn: () => fetchLayoutBlocks(projectId as string, pageKey),
    select: blocksFromRows,
  });
  useRealtimeRoom("layout_blocks", [key], projectId && !inSandbox ? `project_id=eq.${projectId}` : null);
  // The last loaded layout stands in while offline or after a failed load.
  useCacheQueryData(key, query.data, query.isSuccess && !inSandbox);
  const cached = useOfflineFallback<LayoutBlock[]>(key, query.isError, "layout_blocks");

  const [local, setLocal] = useState<LayoutBlock[] | null>(null);
  const batching = useRef(false);
  const seeding = useRef(false);
  const server = query.data ?? cached;

  const fromSandbox = useMemo(
    () => (inSandbox && projectId ? sandboxBlocks(sandbox.draft.overviewBlocks, projectId) : null),
    [inSandbox, projectId, sandbox.draft.overviewBlocks],
  );
  const blocks = useMemo(() => local ?? fromSandbox ?? server ?? [], [local, fromSandbox, server]);
  const shown = useRef(blocks);
  shown.current = blocks;

  // A server list that caught up with the local one takes over again; a batch's own echoes
  // arrive while it is written and must not drop the local list half-way.
  useEffect(() => {
    if (!server || batching.current) return;
    setLocal((current) => (current && sameIdsInOrder(sortByOrder(server), current) ? null : current));
  }, [server]);

  const invalidate = useCallback(() => void queryClient.invalidateQueries({ queryKey: key }), [queryClient, key]);

  const { setOverviewBlocks } = sandbox;
  const commit = useCallback(
    (next: LayoutBlock[]) => {
      shown.current = next;
      setLocal(next);
      if (inSandbox) {
        queryClient.setQueryData(
          key,
          next.map((block) => blockToRow(block, pageKey)),
        );
        setOverviewBlocks(sandboxDraft(next));
      }
    },
    [inSandbox, queryClient, key, pageKey, setOverviewBlocks],
  );

  const delayed = useRef<DelayedWrites | null>(null);
  delayed.current ??= new DelayedWrites(TEXT_WRITE_DELAY_MS);
  // Text still waiting in its delay is sent when the page goes (or the window closes), not dropped.
  useEffect(() => {
    const writes = delayed.current;
    const flush = () => writes?.flush();
    window.addEventListener("pagehide", flush);
    return () => {
      window.removeEventListener("pagehide", flush);
      flush();
    };
  }, []);

  const writeField = useCallback(
    (id: string, patch: LayoutRowPatch) =>
      updateLayoutBlock(id, patch).catch((error: unknown) => {
        showError(error);
        invalidate();
      }),
    [invalidate],
  );

  const patchLocal = useCallback(
    (id: string, change: Partial<LayoutBlock>) => commit(shown.current.map((block) => (block.id === id ? { ...block, ...change } : block))),
    [commit],
  );

  const addBlock = useCallback<LayoutBlocks["addBlock"]>(
    async (type, colSpan, slotW, slotH) => {
      if (!projectId) return;
      const current = shown.current;
      if (current.some((block) => block.type === type)) {
        toast({ title: ALREADY_ON_PAGE_TEXT });
        return;
      }
      const shape = newBlockShape(type, { colSpan, slotW, slotH });
      const orderIndex = nextOrderIndex(current);
      if (inSandbox) {
        commit([...current, { id: `sandbox-${type}-${Date.now()}`, projectId, type, orderIndex, ...shape, slotX: 0, slotY: 0 }]);
        return;
      }
      try {
        const row = await insertLayoutBlock(projectId, pageKey, {
          type,
          col_span: shape.colSpan,
          row_span: shape.rowSpan,
          order_index: orderIndex,
          slot_w: shape.slotW,
          slot_h: shape.slotH,
        });
        setLocal((list) => [...(list ?? blocksFromRows(queryClient.getQueryData<LayoutBlockRow[]>(key) ?? [])), blockFromRow(row)]);
        invalidate();
      } catch (error) {
        // Someone else put the same widget on the page a moment ago.
        if (isDuplicate(error)) toast({ title: ALREADY_ON_PAGE_TEXT });
        else showError(error);
      }
    },
    [projectId, pageKey, inSandbox, commit, queryClient, key, invalidate],
  );

  const removeBlock = useCallback<LayoutBlocks["removeBlock"]>(
    async (id) => {
      commit(shown.current.filter((block) => block.id !== id));
      if (inSandbox) return;
      try {
        await deleteLayoutBlock(id);
      } catch (error) {
        showError(error);
      } finally {
        invalidate();
      }
    },
    [commit, inSandbox, invalidate],
  );

  const moveBlock = useCallback<LayoutBlocks["moveBlock"]>(
    (activeId, overId) => {
      const next = moved(shown.current, activeId, overId);
      if (next) commit(next);
    },
    [commit],
  );

  const setBlockSize = useCallback<LayoutBlocks["setBlockSize"]>((id, size) => commit(resizeBlock(shown.current, id, size)), [commit]);

  const updateLayoutBatch = useCallback<LayoutBlocks["updateLayoutBatch"]>(
    async (list) => {
      if (!projectId || list.length === 0) return;
      if (inSandbox) {
        commit(list.map((block, index) => ({ ...block, orderIndex: index })));
        return;
      }
      batching.current = true;
      try {
        const results = await Promise.allSettled(batchUpdates(list).map(({ id, ...patch }) => updateLayoutBlock(id, patch)));
        if (results.some((result) => result.status === "rejected")) {
          toast({ title: BATCH_FAILED_TEXT, variant: "destructive" });
          invalidate();
        }
      } finally {
        batching.current = false;
      }
    },
    [projectId, inSandbox, commit, invalidate],
  );

  const updateTitle = useCallback<LayoutBlocks["updateTitle"]>(
    (id, title) => {
      patchLocal(id, { customTitle: title ?? null });
      if (!inSandbox) delayed.current?.schedule(`${id}:custom_title`, () => void writeField(id, { custom_title: title ?? null }));
    },
    [patchLocal, inSandbox, writeField],
  );

  const updateContentHtml = useCallback<LayoutBlocks["updateContentHtml"]>(
    (id, html) => {
      patchLocal(id, { contentHtml: html ?? null });
      if (!inSandbox) delayed.current?.schedule(`${id}:content_html`, () => void writeField(id, { content_html: html ?? null }));
    },
    [patchLocal, inSandbox, writeField],
  );

  const updateAlign = useCallback<LayoutBlocks["updateAlign"]>(
    (id, align) => {
      patchLocal(id, { textAlign: align });
      if (!inSandbox) void writeField(id, { text_align: align });
    },
    [patchLocal, inSandbox, writeField],
  );

  const applyPreset = useCallback<LayoutBlocks["applyPreset"]>(
    async (presetBlocks) => {
      if (!projectId) return;
      const { kept, placed } = presetLayout(shown.current, presetBlocks, projectId);
      commit([...kept, ...placed]);
      if (inSandbox) return;
      try {
        const rows = await applyLayoutPreset(
          projectId,
          pageKey,
          placed.map((block) => ({
            type: block.type,
            col_span: block.colSpan,
            row_span: block.rowSpan,
            slot_w: block.slotW,
            slot_h: block.slotH,
          })),
        );
        setLocal([...kept, ...sortByOrder(rows.map(blockFromRow))]);
      } catch (error) {
        showError(error);
        setLocal(null);
      } finally {
        invalidate();
      }
    },
    [projectId, pageKey, commit, inSandbox, invalidate],
  );

  const seedDefaults = useCallback<LayoutBlocks["seedDefaults"]>(async () => {
    if (!projectId || inSandbox || seeding.current) return;
    seeding.current = true;
    try {
      await fillWithStarterLayout(projectId, pageKey);
    } catch (error) {
      if (!isNetworkLikeError(error)) showError(error);
    } finally {
      seeding.current = false;
      invalidate();
    }
  }, [projectId, pageKey, inSandbox, invalidate]);

  const seedInitialWidgetsIfEmpty = useCallback<LayoutBlocks["seedInitialWidgetsIfEmpty"]>(
    async (seed, { ownerUserId }) => {
      if (!projectId || seed.length === 0 || inSandbox) return false;
      const flight = `${projectId}:${pageKey}`;
      if (seedsInFlight.has(flight)) return false;
      seedsInFlight.add(flight);
      try {
        if ((await fetchProjectOwner(projectId).catch(() => null)) !== ownerUserId) return false;
        // Inserts nothing when the page has blocks by now, from another pane or another user; the
        // owner's own application also marks the project so it never gets the default again.
        const rows =
          ownerUserId === userId
            ? await applyOwnerDefaultLayout(projectId, pageKey, seedRows(seed))
            : await fillEmptyLayout(projectId, pageKey, seedRows(seed));
        if (rows.length === 0) {
          void queryClient.invalidateQueries({ queryKey: key });
          return false;
        }
        queryClient.setQueryData(
          key,
          [...rows].sort((a, b) => (a.order_index ?? 0) - (b.order_index ?? 0)),
        );
        void queryClient.invalidateQueries({ queryKey: key });
        void queryClient.invalidateQueries({ queryKey: ["projects"] });
        return true;
      } catch (error) {
        if (!isNetworkLikeError(error)) showError(error);
        return false;
      } finally {
        seedsInFlight.delete(flight);
      }
    },
    [projectId, pageKey, inSandbox, queryClient, key, userId],
  );

  const setBlocks = useCallback<LayoutBlocks["setBlocks"]>((updater) => commit(updater(shown.current)), [commit]);

  return {
    blocks,
    blocksResolved: server !== undefined || fromSandbox !== null || inSandbox,
    isLoading: query.isLoading,
    addBlock,
    removeBlock,
    moveBlock,
    setBlockSize,
    updateLayoutBatch,
    updateTitle,
    updateContentHtml,
    updateAlign,
    applyPreset,
    seedDefaults,
    seedInitialWidgetsIfEmpty,
    setBlocks,
  };
}
