// Technical values a user proposes for a catalogue entry: one row per field, then the entry's
// consensus is recomputed (a failure there does not fail the contribution).
import { useMutation, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";
import { gearCatalogItemKey } from "../../model/catalog/catalogEntry";
import type { NormalizedSpecValue } from "../../model/catalog/specContribution";

export interface SpecContributionInput {
  catalogItemId: string;
  fields: { fieldName: string; rawInput: string; normalized: NormalizedSpecValue }[];
  evidence?: string;
}

export function contributedText(count: number): string {
  return `${count} field${count === 1 ? "" : "s"} contributed. Thank you!`;
}

export function useGearSpecContribution() {
  const client = useQueryClient();
  return useMutation({
    mutationFn: async ({ catalogItemId, fields, evidence }: SpecContributionInput): Promise<{ count: number }> => {
      const { data: auth } = await supabase.auth.getUser();
      if (!auth.user) throw new Error("Not authenticated");
      const note = (evidence ?? "").trim();
      const rows = fields.map((field) => ({
        catalog_item_id: catalogItemId,
        user_id: auth.user.id,
        field_name: field.fieldName,
        raw_input_text: field.rawInput.trim(),
        ...field.normalized,
        evidence: note === "" ? null : note,
      }));
      const { error } = await supabase.from("gear_spec_contributions").insert(rows);
      if (error) throw error;
      const consensus = await supabase.rpc("compute_gear_consensus", { p_catalog_item_id: catalogItemId });
      if (consensus.error) console.error("Consensus computation failed:", consensus.error.message);
      return { count: rows.length };
    },
    onSuccess: ({ count }, { catalogItemId }) => {
      for (const key of [
        ["gear-contributions", catalogItemId],
        ["gear-consensus", catalogItemId],
        gearCatalogItemKey(catalogItemId),
        ["admin-contributions"],
      ]) {
        void client.invalidateQueries({ queryKey: key });
      }
      toast.success(contributedText(count));
    },
    onError: (error: Error) => {
      toast.error(error.message);
    },
  });
}
