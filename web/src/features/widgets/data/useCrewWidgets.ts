// Reads and the one write of the crew widgets: confirmations per role, the pending crew and its
// confirm or decline, and the crew the key-contact picker offers.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { refuseInSandbox, PreviewRefusal } from "@/features/shotlist/data/writeGuard";
import { supabase } from "@/lib/backend/supabase";
import type { CrewPickerRow, CrewStatus } from "../model/crewGear";
import { rowsOrThrow, valueOrThrow } from "./readRows";
import { WIDGET_FRESH_MS, useWidgetQuery, widgetKey, widgetQueryRuns } from "./widgetQuery";

export interface PendingCrewRow {
  id: string;
  name: string | null;
  role: string | null;
  created_at: string | null;
}

export const useCrewStatus = (projectId: string | undefined) =>
  useWidgetQuery("crew-status", projectId, (id) => valueOrThrow<CrewStatus>(supabase.rpc("get_crew_status", { p_project_id: id })));

export const usePendingCrew = (projectId: string | undefined) =>
  useWidgetQuery("pending-crew", projectId, (id) =>
    rowsOrThrow<PendingCrewRow>(
      supabase.from("project_crew").select("*").eq("project_id", id).eq("status", "pending").order("created_at", { ascending: true }),
    ),
  );

export function useCrewPicker(projectId: string | undefined, open: boolean) {
  return useQuery({
    queryKey: widgetKey("crew-picker", projectId),
    enabled: open && widgetQueryRuns(projectId),
    staleTime: WIDGET_FRESH_MS,
    queryFn: () =>
      rowsOrThrow<CrewPickerRow>(
        supabase
          .from("project_crew")
          .select("id, name, role, email, phone")
          .eq("project_id", projectId)
          .eq("is_archived", false)
          .order("name"),
      ),
  });
}

export type CrewDecision = "confirmed" | "declined";
export const CREW_STATUS_FAILED_TEXT = "Could not update crew status";

export function useUpdateCrewStatus(projectId: string) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  return useMutation({
    mutationFn: async ({ id, status }: { id: string; status: CrewDecision }) => {
      refuseInSandbox(isSandbox, "Changing crew status");
      // A row the caller may not change comes back as no row at all, which is a refusal.
      const rows = await rowsOrThrow(
        supabase.from("project_crew").update({ status }).eq("id", id).eq("project_id", projectId).select("id"),
      );
      if (rows.length === 0) throw new Error(CREW_STATUS_FAILED_TEXT);
      return status;
    },
    onSuccess: (status) => {
      for (const key of [widgetKey("pending-crew", projectId), widgetKey("crew-status", projectId), ["project-crew", projectId]]) {
        void client.invalidateQueries({ queryKey: key });
      }
      toast.success(status === "confirmed" ? "Crew member confirmed" : "Crew member declined");
    },
    onError: (error) => {
      if (!(error instanceof PreviewRefusal)) toast.error(CREW_STATUS_FAILED_TEXT);
    },
  });
}
