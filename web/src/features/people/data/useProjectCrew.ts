// A project's crew: listing (kept for offline reading), adding, editing and removing members.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { PreviewRefusal, refuseInSandbox } from "@/features/shotlist/data/writeGuard";
import { pickAllowedFields } from "@/lib/backend/pickAllowedFields";
import { logProjectActivity } from "@/lib/backend/projectActivity";
import { supabase } from "@/lib/backend/supabase";
import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";
import { useCacheQueryData, useOfflineFallback } from "@/lib/offline/useOfflineFallback";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import { crewMemberLabel } from "../model/castLabel";

export interface CrewMember {
  id: string;
  project_id: string;
  name: string;
  role: string;
  status: "pending" | "confirmed" | "declined";
  email: string | null;
  phone: string | null;
  notes: string | null;
  is_archived: boolean;
  pay_rate: number | null;
  pay_rate_unit: "hour" | "day" | "flat" | null;
  pay_rate_currency: string | null;
  photo_url: string | null;
  created_at: string;
}

const UPDATE_KEYS = [
  "name",
  "role",
  "status",
  "email",
  "phone",
  "notes",
  "is_archived",
  "pay_rate",
  "pay_rate_unit",
  "pay_rate_currency",
  "payment_terms",
  "manual_days_override",
  "manual_hours_override",
  "deal_memo",
  "contact_id",
  "photo_url",
  "social_links",
] as const;
const INSERT_KEYS = ["project_id", ...UPDATE_KEYS] as const;

export const projectCrewKey = (projectId: string) => ["project-crew", projectId] as const;

export function useProjectCrew(projectId: string | null) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const project = projectId ?? "";
  const key = projectCrewKey(project);
  const enabled = !!projectId && !isSandbox;
  const query = useQuery({
    queryKey: key,
    enabled,
    queryFn: async () => {
      const { data, error } = await supabase.from("project_crew").select("*").eq("project_id", project).order("name");
      if (error) throw error;
      return (data ?? []) as CrewMember[];
    },
    staleTime: 5 * 60_000,
    gcTime: 30 * 60_000,
    refetchOnMount: "always",
  });
  useCacheQueryData(key, query.data, enabled && query.isSuccess);
  const fallback = useOfflineFallback<CrewMember[]>(key, query.isError, "project-crew");
  useRealtimeRoom(
    "project_crew",
    [key, ["crew-overview", project], ["project-graph-summary", project]],
    enabled ? `project_id=eq.${project}` : null,
  );
  const refresh = (extra: string[]) => {
    for (const name of ["project-crew", "crew-overview", "project-graph-summary", "crew-availability", "shoot-days", ...extra]) {
      void client.invalidateQueries({ queryKey: [name, project] });
    }
  };
  const reportError = (error: Error) => {
    if (!(error instanceof PreviewRefusal)) toast.error(writeErrorCopy(error));
  };

  const addCrew = useMutation({
    mutationFn: async (fields: Partial<CrewMember>): Promise<CrewMember | null> => {
      refuseInSandbox(isSandbox, "Adding crew members");
      const row = pickAllowedFields({ ...fields, project_id: project }, { label: "project_crew.insert", allowedKeys: INSERT_KEYS });
      const { data, error } = await supabase.from("project_crew").insert(row).select("*").single();
      if (error) throw error;
      return data as CrewMember;
    },
    onSuccess: (member) => {
      if (!member) return;
      refresh(["finance", "finance-people-crew"]);
      toast.success("Crew member added");
      logProjectActivity({
        projectId: project,
        surface: "people",
        action: "crew_added",
        targetType: "crew_member",
        targetId: member.id,
        targetLabel: crewMemberLabel(member),
      });
    },
    onError: reportError,
  });
  const updateCrew = useMutation({
    mutationFn: async ({ id, updates }: { id: string; updates: Partial<CrewMember> }) => {
      refuseInSandbox(isSandbox, "Editing crew members");
      const { error } = await supabase
        .from("project_crew")
        .update(pickAllowedFields(updates, { label: "project_crew.update", allowedKeys: UPDATE_KEYS }))
        .eq("id", id);
      if (error) throw error;
    },
    onSuccess: () => refresh(["finance", "finance-people-crew"]),
    onError: reportError,
  });
  const deleteCrew = useMutation({
    mutationFn: async (id: string) => {
      refuseInSandbox(isSandbox, "Removing crew members");
      const member = (query.data ?? []).find((row) => row.id === id);
      const { error } = await supabase.from("project_crew").delete().eq("id", id);
      if (error) throw error;
      return member;
    },
    onSuccess: (member, id) => {
      refresh([]);
      toast.success("Crew member removed");
      logProjectActivity({
        projectId: project,
        surface: "people",
        action: "crew_removed",
        targetType: "crew_member",
        targetId: id,
        targetLabel: member ? crewMemberLabel(member) : null,
      });
    },
    onError: reportError,
  });

  // Many at once: gone from the list at once, put back if the backend refuses.
  const bulkDeleteCrew = useMutation({
    mutationFn: async (ids: string[]) => {
      refuseInSandbox(isSandbox, "Removing crew members");
      if (ids.length === 0) return [];
      const { error } = await supabase.from("project_crew").delete().in("id", ids);
      if (error) throw error;
      return ids;
    },
    onMutate: async (ids) => {
      await client.cancelQueries({ queryKey: key });
      const previous = client.getQueryData<CrewMember[]>(key);
      client.setQueryData<CrewMember[]>(key, (rows) => rows?.filter((row) => !ids.includes(row.id)));
      return previous;
    },
    onSuccess: (ids, _input, previous) => {
      if (ids.length === 0) return;
      const labels = (previous ?? []).filter((row) => ids.includes(row.id)).map(crewMemberLabel);
      toast.success(`${ids.length} crew member${ids.length === 1 ? "" : "s"} removed`);
      logProjectActivity({
        projectId: project,
        surface: "people",
        action: "crew_removed",
        targetType: "crew_member",
        targetId: ids.length === 1 ? ids[0] : null,
        targetLabel: ids.length === 1 ? (labels[0] ?? null) : `${ids.length} crew members`,
        metadata: { count: ids.length, names: labels.slice(0, 20) },
      });
    },
    onError: (error, _ids, previous) => {
      if (previous) client.setQueryData(key, previous);
      reportError(error);
    },
    onSettled: () => refresh(["finance", "finance-people-crew"]),
  });

  return { crew: query.data ?? fallback ?? [], isLoading: query.isLoading, addCrew, updateCrew, deleteCrew, bulkDeleteCrew };
}
