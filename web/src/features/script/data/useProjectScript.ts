// A project's script text as the workspace edits it: the load (with the browser's draft copy),
// the save queue and the shooting-script lock. The queue's rules are in model/saveQueue.ts; a text
// the backend does not have yet is never replaced by a load: while one waits, loads leave the
// draft copy and the page's text alone.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useRef, useState } from "react";

import { supabase } from "@/lib/backend/supabase";
import { useListLiveSync } from "@/lib/realtime/useListLiveSync";
import { toast } from "@/lib/toast/toastStore";
import { pickCanonicalScript, SCRIPT_DOCUMENT_LINK_SELECT, withoutDocumentLink } from "../model/canonicalScript";
import { PROJECT_SCRIPT_COLUMNS, type ProjectScript } from "../model/projectScript";
import { createSaveQueue, type PendingSave, type SaveQueue } from "../model/saveQueue";
import { SCRIPT_SAVE_PERMISSION_TEXT, scriptSaveErrorText } from "../model/scriptSaveError";
import { createScriptResolver, writeScriptSave, type ResolvedScript } from "../model/scriptTextWrite";
import { writeLocalScriptDraft } from "./localScriptDraft";
import { projectScriptKey } from "./scriptQueryKeys";
import { ensureProjectScript, writeScriptText } from "./writeScriptText";

export interface UseProjectScriptOptions {
  /** A script opened by id instead of the project's own. */
  scriptId?: string | null;
}

export const SCRIPT_SAVE_FAILED_TEXT = "Script save failed";
export const SCRIPT_LOCK_FAILED_TEXT = "Failed to update script lock";

type ScriptRow = ProjectScript & { documents?: unknown[] | null };

async function loadScript(projectId: string | null | undefined, scriptId: string | null): Promise<ProjectScript | null> {
  if (scriptId) {
    const { data, error } = await supabase
      .from("scripts")
      .select(PROJECT_SCRIPT_COLUMNS)
      .eq("id", scriptId)
      .is("deleted_at", null)
      .limit(1)
      .maybeSingle();
    if (error) throw error;
    return (data as ProjectScript | null) ?? null;
  }
  const { data, error } = await supabase
    .from("scripts")
    .select(`${PROJECT_SCRIPT_COLUMNS}, ${SCRIPT_DOCUMENT_LINK_SELECT}`)
    .eq("project_id", projectId as string)
    .is("deleted_at", null)
    .order("updated_at", { ascending: false });
  if (error) throw error;
  const picked = pickCanonicalScript((data ?? []) as ScriptRow[]);
  return picked ? (withoutDocumentLink(picked) as ProjectScript) : null;
}

export function useProjectScript(
  projectId: string | null | undefined,
  onServerContent?: (text: string) => void,
  options: UseProjectScriptOptions = {},
) {
  const client = useQueryClient();
  const givenId = options.scriptId ?? null;
  const key = projectScriptKey(projectId, givenId);
  const keyRef = useRef(key);
  keyRef.current = key;
  // A save refreshes every query of the project's script (the parsed one too).
  const savedKeyRef = useRef<readonly string[]>(key);
  savedKeyRef.current = projectId ? projectScriptKey(projectId) : key;
  const rememberedId = useRef<string | null>(givenId);
  if (givenId) rememberedId.current = givenId;
  const onServerContentRef = useRef(onServerContent);
  onServerContentRef.current = onServerContent;
  const usesDraft = !givenId && Boolean(projectId);

  const [isSaving, setIsSaving] = useState(false);
  const [lastSavedAt, setLastSavedAt] = useState<Date | null>(null);
  const [saveError, setSaveError] = useState<unknown>(null);
  const [saveErrorMessage, setSaveErrorMessage] = useState<string | null>(null);
  const [unsavedText, setUnsavedText] = useState<string | null>(null);
  const failing = useRef(false);
  const queueRef = useRef<SaveQueue | null>(null);

  const query = useQuery({
    queryKey: key,
    staleTime: 30_000,
    refetchOnMount: "always",
    enabled: Boolean(givenId || projectId),
    queryFn: async () => {
      const script = await loadScript(projectId, givenId);
      if (script) rememberedId.current = script.id;
      const text = script?.raw_content ?? "";
      if (text !== "" && !queueRef.current?.hasUnsavedText()) {
        if (usesDraft) await writeLocalScriptDraft(projectId as string, text);
        onServerContentRef.current?.(text);
      }
      return script;
    },
  });

  useListLiveSync({
    channel: givenId ? `script-${givenId}` : `project-script-${projectId ?? ""}`,
    tables: [{ table: "scripts", filter: givenId ? `id=eq.${givenId}` : `project_id=eq.${projectId ?? ""}`, queryKeys: [key] }],
    enabled: Boolean(givenId || projectId),
  });

  const resolveRef = useRef<((content: string) => Promise<ResolvedScript>) | null>(null);
  const ensureCreated = async (content: string) => {
    if (!projectId) throw new Error("No project to create the script in");
    const row = await ensureProjectScript(projectId, content);
    rememberedId.current = row.id;
    client.setQueryData(projectScriptKey(projectId), row);
    return row.id;
  };
  const ensureRef = useRef(ensureCreated);
  ensureRef.current = ensureCreated;
  resolveRef.current ??= createScriptResolver({ knownId: () => rememberedId.current, ensure: (content) => ensureRef.current(content) });
  const resolveScript = resolveRef.current;

  const ensureScriptId = useCallback(async (content: string) => (await resolveScript(content)).id, [resolveScript]);

  const write = useCallback(
    (save: PendingSave): Promise<string> =>
      writeScriptSave(save, {
        writeDraft: usesDraft ? (content) => writeLocalScriptDraft(projectId as string, content) : null,
        knownId: () => rememberedId.current,
        resolve: resolveScript,
        writeText: writeScriptText,
      }),
    [projectId, resolveScript, usesDraft],
  );

  const writeRef = useRef(write);
  writeRef.current = write;

  if (!queueRef.current) {
    queueRef.current = createSaveQueue({
      write: (save) => writeRef.current(save),
      onSaved: (id) => {
        rememberedId.current = id;
        failing.current = false;
        setSaveError(null);
        setSaveErrorMessage(null);
        setLastSavedAt(new Date());
        if (!queueRef.current?.hasUnsavedText()) setUnsavedText(null);
        void client.invalidateQueries({ queryKey: savedKeyRef.current });
      },
      onFailed: (error) => {
        const message = scriptSaveErrorText(error);
        console.error("[useProjectScript] save failed:", error);
        setSaveError(error);
        setSaveErrorMessage(message);
        setUnsavedText(queueRef.current?.pending()?.content ?? null);
        // One toast per run of failures; the retries that follow stay quiet.
        if (!failing.current) toast({ title: SCRIPT_SAVE_FAILED_TEXT, description: message, variant: "destructive" });
        failing.current = true;
      },
      isRetryable: (error) => scriptSaveErrorText(error) !== SCRIPT_SAVE_PERMISSION_TEXT,
      onRunningChange: setIsSaving,
      schedule: (fn, delayMs) => {
        const timer = setTimeout(fn, delayMs);
        return () => clearTimeout(timer);
      },
    });
  }
  const queue = queueRef.current;
  useEffect(() => () => queue.dispose(), [queue]);

  const saveScript = useCallback(
    ({ content, scriptId }: { content: string; scriptId?: string | null }) => {
      if (scriptId) rememberedId.current = scriptId;
      failing.current = false;
      setSaveError(null);
      setSaveErrorMessage(null);
      queue.save({ content, targetId: scriptId ?? rememberedId.current });
    },
    [queue],
  );

  const flushSave = useCallback(
    (content?: string, scriptId?: string | null) => {
      const pending = queue.pending();
      const text = content ?? pending?.content;
      if (text === undefined) return;
      queue.save({ content: text, targetId: scriptId ?? pending?.targetId ?? rememberedId.current });
    },
    [queue],
  );

  const toggleScriptLock = useCallback(
    async (locked: boolean) => {
      const id = rememberedId.current;
      if (!id) return;
      const setLocked = (value: boolean) =>
        client.setQueryData<ProjectScript | null>(keyRef.current, (row) => (row ? { ...row, shooting_script_locked: value } : row));
      setLocked(locked);
      const { data, error } = await supabase.from("scripts").update({ shooting_script_locked: locked }).eq("id", id).select("id");
      if (error || !data || data.length === 0) {
        setLocked(!locked);
        toast({ title: SCRIPT_LOCK_FAILED_TEXT, variant: "destructive" });
        return;
      }
      void client.invalidateQueries({ queryKey: keyRef.current });
    },
    [client],
  );

  return {
    script: query.data ?? null,
    isLoading: query.isLoading,
    isError: query.isError,
    saveScript,
    flushSave,
    isSaving,
    lastSavedAt,
    saveError,
    saveErrorMessage,
    /** Text that could not be saved yet and is retried; the page keeps showing it. */
    unsavedText,
    toggleScriptLock,
    ensureScriptId,
  };
}
