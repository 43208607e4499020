// Turns a dropped brief into a project: the server function reads the file and creates the
// project, and the page opens it. One toast follows the import from upload to outcome.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useState } from "react";
import { useNavigate } from "react-router-dom";

import { projectsKey } from "@/features/projects/model/project";
import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import {
  BRIEF_MAX_BYTES,
  BRIEF_TOO_LARGE_TEXT,
  BRIEF_UPLOADED_TEXT,
  briefContentType,
  callFailureText,
  encodeBase64,
  importingText,
  isAcceptedBriefType,
  NO_PROJECT_TEXT,
  responseFailureText,
  UNSUPPORTED_BRIEF_TEXT,
} from "../model/briefImport";

const FAILURE_TOAST_MS = 8_000;
const UPLOADED_TOAST_MS = 4_500;

async function failureText(error: { name?: string; message?: string; context?: unknown }): Promise<string> {
  if (error.context instanceof Response) {
    const body = await error.context.text().catch(() => "");
    return responseFailureText(error.context.status, body);
  }
  return callFailureText(error);
}

export function useBriefImport() {
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  const navigate = useNavigate();
  const [isLoading, setLoading] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const clearError = useCallback(() => setError(null), []);

  const importBrief = useCallback(
    async (file: File, workspaceId?: string) => {
      setError(null);
      const contentType = briefContentType(file);
      if (!isAcceptedBriefType(contentType)) {
        setError(UNSUPPORTED_BRIEF_TEXT);
        toast({ title: UNSUPPORTED_BRIEF_TEXT, variant: "destructive" });
        return;
      }
      setLoading(true);
      const flow = toast({ title: importingText(file.name), duration: Infinity });
      try {
        if (file.size > BRIEF_MAX_BYTES) {
          setError(BRIEF_TOO_LARGE_TEXT);
          flow.update({ title: BRIEF_TOO_LARGE_TEXT, variant: "destructive", duration: undefined });
          return;
        }
        const body = {
          file_base64: encodeBase64(new Uint8Array(await file.arrayBuffer())),
          content_type: contentType,
          filename: file.name,
          ...(workspaceId ? { workspace_id: workspaceId } : {}),
        };
        const { data, error: callError } = await supabase.functions.invoke("ai-brief-import", { body });
        if (callError) throw new Error(await failureText(callError as { name?: string; message?: string; context?: unknown }));
        const answer = (typeof data === "object" && data !== null ? data : {}) as { error?: unknown; project_id?: unknown };
        if (typeof answer.error === "string") throw new Error(answer.error);
        if (typeof answer.project_id !== "string") throw new Error(NO_PROJECT_TEXT);
        flow.update({ title: BRIEF_UPLOADED_TEXT, variant: "default", duration: UPLOADED_TOAST_MS });
        void client.invalidateQueries({ queryKey: projectsKey(userId) });
        navigate(`/project/${answer.project_id}`);
      } catch (thrown) {
        const text = thrown instanceof Error && thrown.message ? thrown.message : "Import failed";
        setError(text);
        flow.update({ title: text, variant: "destructive", duration: FAILURE_TOAST_MS });
      } finally {
        setLoading(false);
      }
    },
    [client, navigate, userId],
  );

  return { importBrief, isLoading, error, clearError };
}
