// The administrator database functions of the catalogue, each refreshing what it changed.
import { useMutation, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";
import { deletedText, type AdminCatalogItem, type catalogFields } from "../model/catalogItem";
import { fieldLabel } from "../model/reviewQueues";
import { catalogKeys } from "./catalogKeys";

async function call<T>(name: string, args: Record<string, unknown>): Promise<T> {
  const { data, error } = await supabase.rpc(name, args);
  if (error) throw new Error(error.message);
  return data as T;
}

const toastError = (error: Error) => toast.error(error.message);

export function useCatalogWrites() {
  const client = useQueryClient();
  const refresh = (...keys: (readonly string[])[]) => Promise.all(keys.map((queryKey) => client.invalidateQueries({ queryKey })));
  const queues = [catalogKeys.items, catalogKeys.contributionsAll, catalogKeys.gearContributions, catalogKeys.gearConsensus];

  const save = useMutation({
    mutationFn: ({ item, fields }: { item: AdminCatalogItem | null; fields: ReturnType<typeof catalogFields> }) =>
      item
        ? call<{ canonical_name: string }>("admin_update_gear_catalog_item", { p_item_id: item.id, p_fields: fields })
        : call<{ canonical_name: string }>("admin_create_gear_catalog_item", { p_fields: fields }),
    onSuccess: (saved, { item }) => {
      toast.success(
        item
          ? `${saved.canonical_name} saved`
          : `${saved.canonical_name} added. Catalog search finds it now, vector match after the next gear-embed backfill.`,
      );
      return refresh(catalogKeys.items);
    },
    onError: toastError,
  });

  const remove = useMutation({
    mutationFn: (id: string) =>
      call<{ canonical_name: string; unlinked_project_equipment: number; unlinked_package_items: number }>(
        "admin_delete_gear_catalog_item",
        {
          p_item_id: id,
        },
      ),
    onSuccess: (answer) => {
      toast.success(deletedText(answer.canonical_name, answer.unlinked_project_equipment + answer.unlinked_package_items));
      return refresh(catalogKeys.items, catalogKeys.contributionsAll);
    },
    onError: toastError,
  });

  const approveSpec = useMutation({
    mutationFn: ({ itemId, field }: { itemId: string; field: string }) =>
      call<{ field_name: string; applied_value: string; canonical_name: string }>("admin_approve_gear_spec_contribution", {
        p_catalog_item_id: itemId,
        p_field_name: field,
      }),
    onSuccess: (answer) => {
      toast.success(`${fieldLabel(answer.field_name)} set to ${answer.applied_value} on ${answer.canonical_name}`);
      return refresh(...queues);
    },
    onError: toastError,
  });

  const dismissSpec = useMutation({
    mutationFn: (id: string) => call<{ field_name: string }>("admin_dismiss_gear_spec_contribution", { p_contribution_id: id }),
    onSuccess: (answer) => {
      toast.success(`${fieldLabel(answer.field_name)} contribution dismissed`);
      return refresh(...queues);
    },
    onError: toastError,
  });

  const approveSubmission = useMutation({
    mutationFn: (args: { id: string; name: string; brand: string; category: string }) =>
      call<{ canonical_name: string }>("approve_gear_item_submission", {
        p_submission_id: args.id,
        p_canonical_name: args.name.trim() || null,
        p_brand: args.brand.trim() || null,
        p_category: args.category.trim() || null,
      }),
    onSuccess: (answer) => {
      toast.success(
        `${answer.canonical_name} added to the catalog. Catalog search finds it now, vector match after the next gear-embed backfill.`,
      );
      return refresh(catalogKeys.submissionsAll, catalogKeys.submissionCounts, catalogKeys.items);
    },
    onError: toastError,
  });

  const dismissSubmission = useMutation({
    mutationFn: ({ id, note }: { id: string; note: string }) =>
      call<null>("dismiss_gear_item_submission", { p_submission_id: id, p_note: note.trim() || null }),
    onSuccess: () => {
      toast.success("Submission dismissed. The record is kept, so a resubmission is not a new row.");
      return refresh(catalogKeys.submissionsAll, catalogKeys.submissionCounts);
    },
    onError: toastError,
  });

  return { save, remove, approveSpec, dismissSpec, approveSubmission, dismissSubmission };
}
