// A project's public schedule links: listing, making, refreshing and revoking them.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { logShareEvent } from "@/features/collaboration/share/data/logShareEvent";
import { supabase } from "@/lib/backend/supabase";

import { throwOn } from "./dayWrites";

export interface ScheduleShare {
  id: string;
  project_id: string;
  token: string;
  label: string | null;
  detail_level: "compact" | "detailed";
  day_scope: "all" | "custom";
  selected_day_ids: string[];
  is_active: boolean;
  created_at: string;
  revoked_at: string | null;
  created_by: string | null;
  shared_at: string | null;
  expires_at: string | null;
}

const COLUMNS =
  "id, project_id, token, label, detail_level, day_scope, selected_day_ids, is_active, created_at, revoked_at, created_by, shared_at, expires_at";
const PREVIEW_ONLY = "Sharing the schedule is preview-only inside the Preset Sandbox";
const NOTICE = { position: "bottom-right", duration: 2000 } as const;
const showError = (error: Error) => void toast.error(error.message);

export const scheduleSharesKey = (projectId: string) => ["schedule-shares", projectId] as const;

export function useScheduleShares(projectId: string | null) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const key = scheduleSharesKey(projectId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: !!projectId && !isSandbox,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("schedule_shares")
        .select(COLUMNS)
        .eq("project_id", projectId as string)
        .order("created_at", { ascending: false });
      throwOn(error);
      return (data ?? []) as ScheduleShare[];
    },
  });
  const refresh = () => void client.invalidateQueries({ queryKey: key });

  const createShare = useMutation({
    mutationFn: async (input: {
      snapshot: unknown;
      detailLevel: string;
      dayScope: string;
      selectedDayIds: string[];
      label?: string | null;
    }): Promise<ScheduleShare | null> => {
      if (isSandbox) {
        toast.info(PREVIEW_ONLY);
        return null;
      }
      const { data, error } = await supabase
        .from("schedule_shares")
        .insert({
          project_id: projectId,
          snapshot: input.snapshot,
          detail_level: input.detailLevel,
          day_scope: input.dayScope,
          selected_day_ids: input.selectedDayIds,
          label: input.label?.trim() || null,
        })
        .select(COLUMNS)
        .single();
      throwOn(error);
      return data as ScheduleShare;
    },
    onSuccess: (row) => {
      if (!row) return;
      refresh();
      void logShareEvent({
        projectId: projectId as string,
        targetType: "schedule",
        targetId: row.id,
        action: "created",
        detail: { label: row.label ?? "" },
      });
    },
    onError: showError,
  });
  const updateShare = useMutation({
    mutationFn: async (input: { id: string; snapshot: unknown }) => {
      if (isSandbox) {
        toast.info(PREVIEW_ONLY);
        return false;
      }
      const { error } = await supabase
        .from("schedule_shares")
        .update({ snapshot: input.snapshot, shared_at: new Date().toISOString() })
        .eq("id", input.id);
      throwOn(error);
      return true;
    },
    onSuccess: (written, input) => {
      if (!written) return;
      refresh();
      void logShareEvent({ projectId: projectId as string, targetType: "schedule", targetId: input.id, action: "updated" });
      toast.info("Schedule link updated", NOTICE);
    },
    onError: showError,
  });
  const revokeShare = useMutation({
    mutationFn: async (id: string) => {
      if (isSandbox) {
        toast.info(PREVIEW_ONLY);
        return false;
      }
      const { error } = await supabase.from("schedule_shares").update({ is_active: false }).eq("id", id);
      throwOn(error);
      return true;
    },
    onSuccess: (written, id) => {
      if (!written) return;
      refresh();
      void logShareEvent({ projectId: projectId as string, targetType: "schedule", targetId: id, action: "revoked" });
      toast.info("Schedule link revoked", NOTICE);
    },
    onError: showError,
  });
  return { shares: query.data ?? [], isLoading: query.isLoading, createShare, updateShare, revokeShare };
}
