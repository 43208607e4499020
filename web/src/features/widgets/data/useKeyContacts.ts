// The production's key contacts, and adding one from the crew or removing one. A failed write
// leaves the list as it was and says so.
import { useMutation, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { PreviewRefusal, refuseInSandbox } from "@/features/shotlist/data/writeGuard";
import { supabase } from "@/lib/backend/supabase";
import type { CrewPickerRow } from "../model/crewGear";
import { rowsOrThrow } from "./readRows";
import { useWidgetQuery, widgetKey } from "./widgetQuery";

export interface KeyContact {
  id: string;
  name: string;
  role: string | null;
  email: string | null;
  phone: string | null;
  source_crew_id: string | null;
  created_at: string;
}

export const useKeyContacts = (projectId: string | undefined) =>
  useWidgetQuery("key-contacts", projectId, (id) =>
    rowsOrThrow<KeyContact>(supabase.from("project_contacts").select("*").eq("project_id", id).order("created_at", { ascending: true })),
  );

function reportFailure(text: string) {
  return (error: Error) => {
    if (!(error instanceof PreviewRefusal)) toast.error(text);
  };
}

export function useKeyContactMutations(projectId: string) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const refresh = () => client.invalidateQueries({ queryKey: widgetKey("key-contacts", projectId) });

  const addFromCrew = useMutation({
    mutationFn: async (crew: CrewPickerRow) => {
      refuseInSandbox(isSandbox, "Adding key contacts");
      const row = {
        project_id: projectId,
        name: crew.name,
        role: crew.role || null,
        email: crew.email || null,
        phone: crew.phone || null,
        source_crew_id: crew.id,
      };
      await rowsOrThrow(supabase.from("project_contacts").upsert(row, { onConflict: "project_id,source_crew_id" }).select("id"));
    },
    onSuccess: refresh,
    onError: reportFailure("Could not add the contact"),
  });

  const remove = useMutation({
    mutationFn: async (id: string) => {
      refuseInSandbox(isSandbox, "Removing key contacts");
      const rows = await rowsOrThrow(supabase.from("project_contacts").delete().eq("id", id).eq("project_id", projectId).select("id"));
      if (rows.length === 0) throw new Error("The contact was not removed");
    },
    onSuccess: refresh,
    onError: reportFailure("Could not remove the contact"),
  });

  return { addFromCrew, remove };
}
