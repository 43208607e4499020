// The script the page shows and its page text: the project's own script (made at once for an
// editor when there is none) or a script opened by id, the local draft while it loads, and the
// page text peers hand over on the presence channel.
import { useEffect, useMemo, useRef } from "react";

import { scriptPresenceKey, useScriptPresence } from "../collab/useScriptPresence";
import { readLocalScriptDraft } from "../data/localScriptDraft";
import { useProjectScript } from "../data/useProjectScript";
import { shouldAutoCreateScript } from "../model/autoCreateScript";
import { usePageText } from "./usePageText";

export interface ScriptLoadingOptions {
  projectId: string;
  givenScriptId: string | null;
  canEdit: boolean;
}

export function useScriptLoading({ projectId, givenScriptId, canEdit }: ScriptLoadingOptions) {
  const ownScript = projectId !== "" && !givenScriptId;
  const data = useProjectScript(projectId, undefined, givenScriptId ? { scriptId: givenScriptId } : {});
  const scriptId = givenScriptId ?? data.script?.id ?? null;
  const locked = data.script?.shooting_script_locked ?? false;
  const { pageText, setPageText, loaded, takeRemote } = usePageText({
    readDraft: useMemo(() => (ownScript ? () => readLocalScriptDraft(projectId) : null), [ownScript, projectId]),
    isLoading: data.isLoading,
    storedText: data.script?.raw_content,
    savePending: () => data.isSaving || data.unsavedText !== null,
  });

  // Peers hand over page text they changed themselves; the editor's own changes travel in the room.
  useScriptPresence(scriptPresenceKey(projectId, scriptId), Boolean(scriptId), { onRemoteBroadcast: takeRemote });

  // An editor opening a project without a script gets a new, empty one at once.
  const createAttempted = useRef(false);
  useEffect(() => {
    if (!ownScript) return;
    const check = {
      canEdit,
      isLoading: data.isLoading,
      isError: data.isError,
      hasScript: Boolean(data.script),
      alreadyAttempted: createAttempted.current,
    };
    if (!shouldAutoCreateScript(check)) return;
    createAttempted.current = true;
    data.ensureScriptId("").catch((error: unknown) => {
      console.error("[ScriptWorkspace] auto-create script", error);
      createAttempted.current = false;
    });
  }, [ownScript, canEdit, data]);

  return { data, scriptId, locked, pageText, setPageText, loaded };
}
