// The hub's folders and documents of a project: loaded together, reloaded on every row change of
// either table; a slow older load never overwrites a newer one.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { toast } from "sonner";

import { useListLiveSync } from "@/lib/realtime/useListLiveSync";

import type { DocumentFolder, DocumentRow } from "../model/documentRecords";
import { isStorageLockError, loadFailureMessage } from "../model/loadErrors";
import { listDocuments, listFolders } from "./documents";

const LOCK_RETRY_MS = 200;

const loadBoth = (projectId: string) => Promise.all([listFolders(projectId), listDocuments(projectId)]);

export function useDocumentsHub(projectId: string) {
  const [folders, setFolders] = useState<DocumentFolder[]>([]);
  const [documents, setDocuments] = useState<DocumentRow[]>([]);
  const [loading, setLoading] = useState(true);
  const generation = useRef(0);

  const load = useCallback(async () => {
    const mine = ++generation.current;
    let result: Awaited<ReturnType<typeof loadBoth>>;
    try {
      result = await loadBoth(projectId);
    } catch (first) {
      if (!isStorageLockError(first)) {
        if (mine === generation.current) toast.error(loadFailureMessage(first, false));
        return;
      }
      await new Promise((resolve) => setTimeout(resolve, LOCK_RETRY_MS));
      try {
        result = await loadBoth(projectId);
      } catch (second) {
        if (mine === generation.current) toast.error(loadFailureMessage(second, true));
        return;
      }
    }
    if (mine !== generation.current) return;
    setFolders(result[0]);
    setDocuments(result[1]);
    setLoading(false);
  }, [projectId]);

  useEffect(() => {
    setLoading(true);
    void load();
  }, [load]);

  const tables = useMemo(
    () => [
      { table: "documents", filter: `project_id=eq.${projectId}` },
      { table: "document_folders", filter: `project_id=eq.${projectId}` },
    ],
    [projectId],
  );
  useListLiveSync({ channel: `project-docs-${projectId}`, tables, onChange: () => void load() });

  return { folders, documents, loading, reload: load, setDocuments };
}
