// The shots of a project's shot-list version and every change to them. Shot writes made while the
// browser reports no network change the cached list at once and wait in the offline queue. Online,
// a change is drawn before it is written, and the stored row it answers with, or that the live room
// brings, goes into the cached list: no change to one shot reads the whole list again.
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
import { planReorder } from "@/lib/util/ordering";
import { newShotRow, offlineShot } from "./shotDrafts";
import { refetchOnMountUnlessReadEarly } from "./shotlistFirstReads";
import { withoutShots, withStoredShot } from "./shotLiveRows";
import { useShotLiveRows } from "./useShotLiveRows";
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
    refetchOnMount: refetchOnMountUnlessReadEarly,
    staleTime: Infinity,
    gcTime: GC_MS,
  });
  useCacheQueryData(key, query.data, enabled && query.isSuccess);
  const fallback = useOfflineFallback<Shot[]>(key, query.isError, "shotlist-shots");
  // Shots this page is writing, each with the number of its writes still waiting for an answer.
  const writing = useRef(new Map<string, number>());
  const hold = (ids: readonly string[]) => {
    for (const id of ids) writing.current.set(id, (writing.current.get(id) ?? 0) + 1);
    let held = true;
    return () => {
      if (!held) return;
      held = false;
      for (const id of ids) {
        const left = (writing.current.get(id) ?? 1) - 1;
        if (left > 0) writing.current.set(id, left);
        else writing.current.delete(id);
      }
    };
  };
  const isWriting = (id: string) => writing.current.has(id);
  // The stored time of each row a write of this page was answered with.
  const answered = useRef(new Map<string, string>());
  const projectFilter = enabled ? `project_id=eq.${projectId}` : null;
  useShotLiveRows(projectFilter, key, versionId, [coverageKey(projectId ?? "")], isWriting, answered.current);
  // The cached list holds the changes made offline; the offline copy stands in only without it.
  const shots = useMemo(() => query.data ?? fallback ?? [], [fallback, query.data]);
  const grouped = useRef<Record<string, Shot[]>>({});
  const shotsByScene = useMemo(() => (grouped.current = groupShotsByScene(shots, grouped.current)), [shots]);
  const invalidate = () => client.invalidateQueries({ queryKey: key });
  // The rows writes stored, in one change of the list, but for shots a later write of which is
  // still waiting for its own answer.
  const takeStored = (rows: readonly Shot[]) => {
    for (const row of rows) answered.current.set(row.id, row.updated_at);
    const taken = rows.filter((row) => !writing.current.has(row.id));
    if (taken.length === 0) return;
    client.setQueryData<readonly Shot[]>(key, (list) => list && taken.reduce((next, row) => withStoredShot(next, row, versionId), list));
  };
  // Writes of one shot: drawn at once, put back on failure, and their stored row taken in.
  async function writeShot(id: string, change: Change, write: () => PromiseLike<{ data: unknown; error: { message: string } | null }>) {
    const release = hold([id]);
    try {
      const previous = await applySignedIn(change);
      const { data, error } = await write();
      if (error) putBack(previous);
      failOn(error);
      release();
      const [stored] = (data ?? []) as Shot[];
      // No row came back: the shot is gone or out of reach, so the list is read again.
      if (stored) takeStored([stored]);
      else void invalidate();
    } finally {
      release();
    }
  }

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
      const { data, error } = await supabase.from("shots").delete().eq("id", id).select("id");
      failOn(error);
      // Nothing deleted (out of reach): the list is read again rather than losing the row.
      if ((data ?? []).length > 0) client.setQueryData<readonly Shot[]>(key, (list) => list && withoutShots(list, new Set([id])));
      else void invalidate();
      return "online";
    },
    onSuccess: (result, id) => {
      if (result === "offline") return;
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
      await writeShot(id, merge, () => supabase.from("shots").update(updates).eq("id", id).select(SHOT_COLUMNS));
      return "online";
    },
    onSuccess: (result, { id, updates }) => {
      if (result === "offline") return;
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
      const release = hold(updates.map((update) => update.id));
      try {
        const previous = await applySignedIn(change);
        const results = await Promise.all(
          updates.map((update) => supabase.from("shots").update({ position: update.position }).eq("id", update.id).select(SHOT_COLUMNS)),
        );
        const failed = results.find((result) => result.error);
        if (failed) {
          putBack(previous);
          // A reorder that was partly stored is read again, so the list shows what the backend holds.
          void invalidate();
        }
        failOn(failed?.error ?? null);
        release();
        takeStored(results.flatMap(({ data }) => (data ?? []) as Shot[]));
      } finally {
        release();
      }
      return "online";
    },
    onError: reportWriteError,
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
      await writeShot(move.shotId, change, () => supabase.from("shots").update(columns).eq("id", move.shotId).select(SHOT_COLUMNS));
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
    // A move that failed is read again, so the list shows where the backend holds the shot.
    onError: (error) => {
      reportWriteError(error);
      void invalidate();
    },
  });

  return { shots, shotsByScene, isLoading: enabled && query.isLoading, addShot, deleteShot, updateShot, reorderShots, moveShotToScene };
}
