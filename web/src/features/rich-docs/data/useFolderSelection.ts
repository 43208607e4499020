// The hub's folder scope, kept in the address's `folder` parameter: choosing a scope adds a
// history entry (Back returns to the previous one); a folder that does not exist, once the
// folders have loaded, falls back to all documents and leaves the address without a new entry.
import { useCallback, useEffect } from "react";
import { useSearchParams } from "react-router-dom";

import { paramFromScope, scopeFromParam, type FolderScope } from "../model/folderScope";

export function useFolderSelection(folderIds: readonly string[], loaded: boolean) {
  const [params, setParams] = useSearchParams();
  const requested = scopeFromParam(params.get("folder"));
  const isUnresolved = typeof requested === "string" && loaded && !folderIds.includes(requested);

  useEffect(() => {
    if (!isUnresolved) return;
    setParams(
      (current) => {
        const next = new URLSearchParams(current);
        next.delete("folder");
        return next;
      },
      { replace: true },
    );
  }, [isUnresolved, setParams]);

  const selectFolder = useCallback(
    (scope: FolderScope) => {
      setParams((current) => {
        const next = new URLSearchParams(current);
        const value = paramFromScope(scope);
        if (value === null) next.delete("folder");
        else next.set("folder", value);
        return next;
      });
    },
    [setParams],
  );

  return { selectedFolderId: isUnresolved ? undefined : requested, selectFolder, isUnresolved };
}
