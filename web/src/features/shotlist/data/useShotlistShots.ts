// The shots of a project's shot-list version and every change to them. Shot writes made while the
// browser reports no network change the cached list at once and wait in the offline queue.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useMemo, useRef } from "react";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { logProjectActivity, logProjectActivityThrottled } from "@/lib/backend/projectActivity";
import { supabase } from "@/lib/backend/supabase";
import { isOnlineNow } from "@/lib/offline/connectivity";
import { enqueueShotDelete, enqueueShotInsert, enqueueShotUpdate } from "@/lib/offline/offlineQueue";
import { cachedDataOr } from "@/lib/offline/queryCache";
import { useCacheQueryData, useOfflineFallback } from "@/lib/offline/useOfflineFallback";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import { planReorder } from "@/lib/util/ordering";
import { newShotRow, offlineShot } from "./shotDrafts";
import { readShots } from "./shotlistReads";
import { byPosition, coverageKey, failOn, groupShotsByScene, SHOT_COLUMNS, shotsKey, type Shot } from "./shotlistRows";
import { reportWriteError } from "./useScenes";
import { refuseInSandbox, requireSession, SHOT_REFUSAL_DESCRIPTION } from "./writeGuard";

const NOTICE = { position: "bottom-right", duration: 2000 } as const;
const GC_MS = 30 * 60_000;
// Shot writes take the offline path themselves, so they run whatever the browser reports.
const ANY_NETWORK = { networkMode: "always" } as const;

const shotLabel = (shotNumber: string | null | undefined) => (shotNumber ? `Shot ${shotNumber}` : null);

type Change = (shots: Shot[]) => Shot[];

export function useShotlistShots(projectId: string | null, versionId: string | null) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const key = shotsKey(projectId ?? "", versionId);
  const enabled = !!projectId && !!versionId && !isSandbox;
  const query = useQuery({
    queryKey: key,
    enabled,
    queryFn: () => readShots(projectId as string, versionId as string),
    refetchOnMount: "always",
    staleTime: Infinity,
    gcTime: GC_MS,
  });
  useCacheQueryData(key, query.data, enabled && query.isSuccess);
  const fallback = useOfflineFallback<Shot[]>(key, query.isError, "shotlist-shots");
  const projectFilter = enabled ? `project_id=eq.${projectId}` : null;
  useRealtimeRoom("shots", [key, coverageKey(projectId ?? "")], projectFilter);
  // The cached list holds the changes made offline; the offline copy stands in only without it.
  const shots = useMemo(() => query.data ?? fallback ?? [], [fallback, query.data]);
  const grouped = useRef<Record<string, Shot[]>>({});
  const shotsByScene = useMemo(() => (grouped.current = groupShotsByScene(shots, grouped.current)), [shots]);
  const invalidate = () => client.invalidateQueries({ queryKey: key });

  // Applies a change to the cached list; resolves to the list to put back on failure. With the
  // list loaded nothing is awaited first, so the change is drawn in the next frame; a read in
  // flight is then cancelled, keeping the changed list, so it cannot draw the old rows over it.
  async function applyLocally(change: Change): Promise<Shot[]> {
    const base = client.getQueryData<Shot[]>(key) ?? (await cachedDataOr(undefined, key, shots));
    client.setQueryData<Shot[]>(key, change(base));
    void client.cancelQueries({ queryKey: key });
    return base;
  }
  // A change the user sees before the backend answers: drawn first, then the session is checked.
  async function applySignedIn(change: Change): Promise<Shot[]> {
    const previous = await applyLocally(change);
    try {
      await requireSession();
    } catch (error) {
      putBack(previous);
      throw error;
    }
    return previous;
  }
  const putBack = (previous: Shot[] | undefined) => {
    if (previous) client.setQueryData(key, previous);
  };

  async function offlineWrite(change: Change, enqueue: () => Promise<unknown>): Promise<"offline"> {
    const previous = await applyLocally(change);
    try {
      await enqueue();
    } catch (error) {
      putBack(previous);
      throw error;
    }
    return "offline";
  }

  const addShot = useMutation({
    ...ANY_NETWORK,
    mutationFn: async ({ sceneId, shotNumber }: { sceneId: string | null; shotNumber: string | null }): Promise<Shot | "offline"> => {
      refuseInSandbox(isSandbox, "Adding shots", SHOT_REFUSAL_DESCRIPTION);
      const row = newShotRow(projectId as string, versionId as string, sceneId, shotNumber, shotsByScene[sceneId ?? "unassigned"] ?? []);
      const id = globalThis.crypto.randomUUID();
      const cached = offlineShot(id, row, new Date().toISOString());
      const addCached: Change = (list) => byPosition([...list, cached]);
      if (!isOnlineNow()) {
        await requireSession();
        const { id_text: _generated, ...insertable } = cached;
        return offlineWrite(addCached, () => enqueueShotInsert(insertable));
      }
      // The new row shows at once under the id it is stored with; the stored row replaces it.
      const previous = await applySignedIn(addCached);
      const { data, error } = await supabase
        .from("shots")
        .insert({ ...row, id })
        .select(SHOT_COLUMNS)
        .single();
      if (error) putBack(previous);
      failOn(error);
      const stored = data as Shot;
      client.setQueryData<Shot[]>(key, (list) => list?.map((shot) => (shot.id === id ? stored : shot)));
      return stored;
    },
    onSuccess: (result) => {
      if (result === "offline") return;
      void invalidate();
      toast.info("Shot added", NOTICE);
      logProjectActivity({
        projectId: projectId as string,
        surface: "shotlist",
        action: "shot_added",
        targetType: "shot",
        targetId: result.id,
        targetLabel: shotLabel(result.shot_number),
      });
    },
    onError: reportWriteError,
  });

  const deleteShot = useMutation({
    ...ANY_NETWORK,
    mutationFn: async (id: string): Promise<"online" | "offline"> => {
      refuseInSandbox(isSandbox, "Deleting shots", SHOT_REFUSAL_DESCRIPTION);
      await requireSession();
      if (!isOnlineNow())
        return offlineWrite(
          (list) => list.filter((shot) => shot.id !== id),
          () => enqueueShotDelete(id),
        );
      const { error } = await supabase.from("shots").delete().eq("id", id);
      failOn(error);
      return "online";
    },
    onSuccess: (result, id) => {
      if (result === "offline") return;
      void invalidate();
      toast.info("Shot removed", NOTICE);
      const number = shots.find((shot) => shot.id === id)?.shot_number;
      logProjectActivity({
        projectId: projectId as string,
        surface: "shotlist",
        action: "shot_deleted",
        targetType: "shot",
        targetId: id,
        targetLabel: shotLabel(number),
      });
    },
    onError: reportWriteError,
  });

  const updateShot = useMutation({
    ...ANY_NETWORK,
    mutationFn: async ({ id, updates }: { id: string; updates: Partial<Shot> }): Promise<"online" | "offline"> => {
      refuseInSandbox(isSandbox, "Editing shots", SHOT_REFUSAL_DESCRIPTION);
      const merge: Change = (list) => list.map((shot) => (shot.id === id ? { ...shot, ...updates } : shot));
      if (!isOnlineNow()) {
        await requireSession();
        const basedOn = shots.find((shot) => shot.id === id)?.updated_at;
        return offlineWrite(merge, () => enqueueShotUpdate(id, updates, basedOn));
      }
      const previous = await applySignedIn(merge);
      const { error } = await supabase.from("shots").update(updates).eq("id", id);
      if (error) putBack(previous);
      failOn(error);
      return "online";
    },
    onSuccess: (result, { id, updates }) => {
      if (result === "offline") return;
      void invalidate();
      toast.info("Changes saved", { position: "bottom-right", duration: 1500 });
      logProjectActivityThrottled({
        projectId: projectId as string,
        surface: "shotlist",
        action: "shot_updated",
        targetType: "shot",
        targetId: id,
        metadata: { fields: Object.keys(updates) },
      });
    },
    onError: reportWriteError,
  });

  const reorderShots = useMutation({
    ...ANY_NETWORK,
    mutationFn: async (orderedIds: string[]): Promise<"online" | "offline"> => {
      if (isSandbox) return "online";
      const updates = planReorder(orderedIds, shots);
      const positions = new Map(updates.map((update) => [update.id, update.position]));
      const change: Change = (list) =>
        byPosition(list.map((shot) => (positions.has(shot.id) ? { ...shot, position: positions.get(shot.id) as number } : shot)));
      if (!isOnlineNow()) {
        await requireSession();
        return offlineWrite(change, () =>
          Promise.all(updates.map((update) => enqueueShotUpdate(update.id, { position: update.position }))),
        );
      }
      // The dropped shot stays where it was dropped while the positions are written.
      const previous = await applySignedIn(change);
      const results = await Promise.all(
        updates.map((update) => supabase.from("shots").update({ position: update.position }).eq("id", update.id)),
      );
      const failed = results.find((result) => result.error);
      if (failed) putBack(previous);
      failOn(failed?.error ?? null);
      return "online";
    },
    onError: reportWriteError,
    // A reorder that was partly stored is read again, so the list shows what the backend holds.
    onSettled: (result) => {
      if (result !== "offline") void invalidate();
    },
  });

  const moveShotToScene = useMutation({
    ...ANY_NETWORK,
    mutationFn: async (move: {
      shotId: string;
      shotlistSceneId: string | null;
      position: number;
      shotNumber: string | null;
    }): Promise<"online" | "offline"> => {
      refuseInSandbox(isSandbox, "Moving shots", SHOT_REFUSAL_DESCRIPTION);
      const columns = { shotlist_scene_id: move.shotlistSceneId, position: move.position, shot_number: move.shotNumber };
      const change: Change = (list) => byPosition(list.map((shot) => (shot.id === move.shotId ? { ...shot, ...columns } : shot)));
      if (!isOnlineNow()) {
        await requireSession();
        return offlineWrite(change, () => enqueueShotUpdate(move.shotId, columns));
      }
      const previous = await applySignedIn(change);
      const { error } = await supabase.from("shots").update(columns).eq("id", move.shotId);
      if (error) putBack(previous);
      failOn(error);
      return "online";
    },
    onSuccess: (result, move) => {
      if (result === "offline") return;
      toast.info("Shot moved", NOTICE);
      logProjectActivityThrottled({
        projectId: projectId as string,
        surface: "shotlist",
        action: "shot_updated",
        targetType: "shot",
        targetId: move.shotId,
        metadata: { fields: ["scene"] },
      });
    },
    onError: reportWriteError,
    onSettled: (result) => {
      if (result !== "offline") void invalidate();
    },
  });

  return { shots, shotsByScene, isLoading: enabled && query.isLoading, addShot, deleteShot, updateShot, reorderShots, moveShotToScene };
}
