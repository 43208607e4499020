// The public links of every call sheet of a project, each with its call sheet's title, and their
// making and revocation from the share dashboard.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { insertCallsheetLink, revokeCallsheetLink } from "@/features/callsheets/data/useCallsheetShares";
import type { CallsheetShareLink } from "@/features/callsheets/model/shareLinks";
import { logShareEvent } from "@/features/collaboration/share/data/logShareEvent";
import { supabase } from "@/lib/backend/supabase";

export const projectCallsheetLinksKey = (projectId: string) => ["project-callsheet-links", projectId] as const;

export interface ProjectCallsheetLink extends CallsheetShareLink {
  callsheet_title: string | null;
}

async function listLinks(projectId: string): Promise<ProjectCallsheetLink[]> {
  const sheets = await supabase.from("callsheets").select("id, title").eq("project_id", projectId);
  if (sheets.error) throw new Error(sheets.error.message);
  const titles = new Map(((sheets.data ?? []) as { id: string; title: string | null }[]).map((sheet) => [sheet.id, sheet.title]));
  if (titles.size === 0) return [];
  const links = await supabase
    .from("callsheet_share_links")
    .select("*")
    .in("callsheet_id", [...titles.keys()])
    .order("created_at", { ascending: false });
  if (links.error) throw new Error(links.error.message);
  return ((links.data ?? []) as CallsheetShareLink[]).map((link) => ({ ...link, callsheet_title: titles.get(link.callsheet_id) ?? null }));
}

export function useProjectCallsheetLinks(projectId: string) {
  const queryClient = useQueryClient();
  const key = projectCallsheetLinksKey(projectId);
  const query = useQuery({ queryKey: key, enabled: Boolean(projectId), queryFn: () => listLinks(projectId) });
  const revokeShare = useMutation({
    mutationFn: revokeCallsheetLink,
    onSuccess: (_done, linkId) => {
      void queryClient.invalidateQueries({ queryKey: key });
      void logShareEvent({ projectId, targetType: "callsheet", targetId: linkId, action: "revoked" });
      toast.info("Share link revoked");
    },
    onError: (error: Error) => toast.error(error.message),
  });
  const createShare = useMutation({
    mutationFn: ({ callsheetId, label }: { callsheetId: string; label: string | null }) => insertCallsheetLink(callsheetId, label),
    onSuccess: (link) => {
      void queryClient.invalidateQueries({ queryKey: key });
      void logShareEvent({ projectId, targetType: "callsheet", targetId: link.id, action: "created", detail: { label: link.label ?? "" } });
    },
    onError: (error: Error) => toast.error(error.message),
  });
  return { shares: query.data ?? [], isLoading: query.isLoading, revokeShare, createShare };
}
