// The comments of a script as the cache holds them, for the markers on the page; it follows the
// cache and never fetches on its own.
import { useQueryClient } from "@tanstack/react-query";
import { useSyncExternalStore } from "react";

import type { ScriptComment } from "../model/comments";
import { scriptCommentsKey } from "./useScriptComments";

const NONE: ScriptComment[] = [];

export function useScriptCommentsSnapshot(scriptId: string | null): ScriptComment[] {
  const cache = useQueryClient().getQueryCache();
  const read = () =>
    scriptId ? (cache.find<ScriptComment[]>({ queryKey: scriptCommentsKey(scriptId), exact: true })?.state.data ?? NONE) : NONE;
  return useSyncExternalStore((notify) => cache.subscribe(notify), read, read);
}
