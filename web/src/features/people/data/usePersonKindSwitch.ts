// Moving a person between cast and crew: the preview read before it, and the move itself, which
// the backend runs as one transaction (new entry, availability, day rows, finance records,
// call-sheet places, then the old entry goes), so it either happens whole or not at all.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback } from "react";

import { supabase } from "@/lib/backend/supabase";
import { logProjectActivity } from "@/lib/backend/projectActivity";

import { moveInputProblem, type MoveInput, type MovePreview, type MoveResult, type PersonKind } from "../model/personMove";
import { loadMovePreview } from "./loadMovePreview";

// Everything a move can change, per project.
const MOVE_DEPENDENTS = [
  "project-cast",
  "project-crew",
  "cast-overview",
  "crew-overview",
  "cast-availability",
  "crew-availability",
  "shoot-day-cast",
  "shoot-day-crew",
  "shot-cast-links",
  "people-custom-field-values",
  "person-callsheet-confirmations",
  "project-graph-summary",
  "shoot-days",
  "finance",
  "finance-people-cast",
  "finance-people-crew",
  "callsheets",
] as const;

interface SwitchAnswer {
  new_id: string;
  from: PersonKind;
  to: PersonKind;
  callsheets_patched: number;
}

export async function switchPersonKind(preview: MovePreview, input: MoveInput): Promise<MoveResult> {
  const problem = moveInputProblem(preview, input);
  if (problem) throw new Error(problem);
  const { data, error } = await supabase.rpc("switch_person_kind", {
    p_from: preview.source.kind,
    p_id: preview.source.row.id,
    p_name: input.to === "crew" ? input.name?.trim() || null : null,
    p_role: input.to === "crew" ? input.role.trim() : null,
    p_character_name: input.to === "cast" ? input.characterName.trim() : null,
  });
  if (error) throw error;
  const answer = data as SwitchAnswer;
  return { newId: answer.new_id, from: answer.from, to: answer.to, callsheetsPatched: answer.callsheets_patched };
}

export function usePersonKindSwitch(projectId: string | null) {
  const queryClient = useQueryClient();

  const loadPreview = useCallback((kind: PersonKind, id: string) => loadMovePreview(projectId, kind, id), [projectId]);

  const switchKind = useCallback(
    async ({ preview, input }: { preview: MovePreview; input: MoveInput }): Promise<MoveResult> => {
      const result = await switchPersonKind(preview, input);
      for (const name of MOVE_DEPENDENTS) void queryClient.invalidateQueries({ queryKey: [name, preview.projectId] });
      logProjectActivity({
        projectId: preview.projectId,
        surface: "people",
        action: result.to === "crew" ? "crew_added" : "cast_added",
        targetType: result.to === "crew" ? "crew_member" : "cast_member",
        targetId: result.newId,
        targetLabel: preview.displayName,
        metadata: { moved_from: result.from, previous_id: preview.source.row.id },
      });
      return result;
    },
    [queryClient],
  );

  return { loadPreview, switchKind };
}
