// Hand-made catalogue work on gear rows: searching, linking and unlinking, teaching the catalogue
// an alias, and asking for gear it lacks.
import { useMutation, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";
import type { SubmitGearAnswer } from "../../model/catalog/missingGear";
import { matchGearCatalog, setCatalogLink, type CatalogLinkTable } from "./catalogCalls";

export const ALIAS_ERROR_TOAST_ID = "gear-alias-error";

export function useMatchGearCatalog() {
  return useMutation({
    mutationFn: ({ name, category }: { name: string; category?: string | null }) => matchGearCatalog(name, category),
  });
}

function useLinkMutation(linkedId: (input: { catalogItemId?: string }) => string | null) {
  const client = useQueryClient();
  return useMutation({
    mutationFn: (input: { equipmentId: string; catalogItemId?: string; table?: CatalogLinkTable }) =>
      setCatalogLink(input.table ?? "project_equipment", input.equipmentId, linkedId(input)),
    onSuccess: () => {
      void client.invalidateQueries({ queryKey: ["project-equipment"] });
      void client.invalidateQueries({ queryKey: ["equipment-packages"] });
    },
  });
}

/** Sets the row's catalogue link; its enrichment status stays as it was. */
export function useLinkCatalogItem() {
  return useLinkMutation((input) => input.catalogItemId ?? null);
}

export function useUnlinkCatalogItem() {
  return useLinkMutation(() => null);
}

export function useCreateGearAlias() {
  return useMutation({
    mutationFn: async ({ catalogItemId, alias }: { catalogItemId: string; alias: string }) => {
      const trimmed = alias.trim();
      if (trimmed === "") return;
      const { error } = await supabase.rpc("create_gear_alias", { p_catalog_item_id: catalogItemId, p_alias: trimmed });
      if (error) throw error;
    },
    onError: (error: Error) => {
      toast.error(`Could not save that gear alias: ${error.message}`, { id: ALIAS_ERROR_TOAST_ID });
    },
  });
}

const orNull = (text: string | null | undefined) => {
  const trimmed = (text ?? "").trim();
  return trimmed === "" ? null : trimmed;
};

export function useSubmitGearItem() {
  return useMutation({
    mutationFn: async (input: { name: string; category: string; brand?: string; note?: string }): Promise<SubmitGearAnswer> => {
      const { data, error } = await supabase.rpc("submit_gear_item", {
        p_name: input.name,
        p_category: input.category,
        p_brand: orNull(input.brand),
        p_note: orNull(input.note),
      });
      if (error) throw error;
      return data as SubmitGearAnswer;
    },
  });
}
