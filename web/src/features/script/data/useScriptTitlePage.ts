// The title page of a project's screenplay: read once into the query cache, changed there at
// once, and saved 1.2 s after the last change. A title page that was never read is never saved,
// so defaults cannot overwrite one that could not be loaded.
import { useQuery, useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useRef } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { DEFAULT_TITLE_PAGE, type TitlePage } from "../model/titlePage";
import { deleteSupersededTitleImage } from "./titleImageStorage";
import { fetchProjectTitlePage, saveProjectTitlePage, TITLE_PAGE_SAVE_FAILED_TEXT } from "./titlePageStore";

export const TITLE_PAGE_SAVE_DELAY_MS = 1200;

const titlePageKey = (projectId: string | null | undefined) => ["title-page", projectId ?? ""] as const;

// The title pages each query cache has read.
const loadedScopes = new WeakMap<QueryClient, Set<string>>();

function loaded(client: QueryClient): Set<string> {
  let scopes = loadedScopes.get(client);
  if (!scopes) {
    scopes = new Set();
    loadedScopes.set(client, scopes);
  }
  return scopes;
}

export function useScriptTitlePage(projectId: string | null | undefined) {
  const client = useQueryClient();
  const userId = useAuth().user?.id ?? null;
  const query = useQuery({
    queryKey: titlePageKey(projectId),
    enabled: Boolean(projectId),
    queryFn: async () => {
      const page = await fetchProjectTitlePage(projectId as string);
      loaded(client).add(projectId as string);
      return page;
    },
  });

  const pending = useRef<{ timer: ReturnType<typeof setTimeout>; page: TitlePage } | null>(null);

  const save = useCallback(
    async (page: TitlePage) => {
      if (!projectId) return;
      try {
        if (!loaded(client).has(projectId)) throw new Error(TITLE_PAGE_SAVE_FAILED_TEXT);
        const replacedImage = await saveProjectTitlePage(projectId, page);
        if (userId) await deleteSupersededTitleImage(replacedImage, page.image, userId);
      } catch {
        toast({ title: TITLE_PAGE_SAVE_FAILED_TEXT, variant: "destructive" });
        await client.invalidateQueries({ queryKey: titlePageKey(projectId) });
        return;
      }
      // A newer change waiting to be saved stays on screen instead of the row just written.
      if (!pending.current) await client.invalidateQueries({ queryKey: titlePageKey(projectId) });
    },
    [client, projectId, userId],
  );

  const flush = useCallback(() => {
    const waiting = pending.current;
    if (!waiting) return;
    clearTimeout(waiting.timer);
    pending.current = null;
    void save(waiting.page);
  }, [save]);

  // A change still waiting when the page goes away is saved then.
  useEffect(() => flush, [flush]);

  const setTitlePage = useCallback(
    (page: TitlePage) => {
      client.setQueryData(titlePageKey(projectId), page);
      if (!projectId) return;
      if (pending.current) clearTimeout(pending.current.timer);
      pending.current = { page, timer: setTimeout(flush, TITLE_PAGE_SAVE_DELAY_MS) };
    },
    [client, flush, projectId],
  );

  return { titlePageData: query.data ?? DEFAULT_TITLE_PAGE, setTitlePage };
}
