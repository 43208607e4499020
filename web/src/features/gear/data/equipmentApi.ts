// The backend reads and writes of a project's gear rows.
import { pickAllowedFields } from "@/lib/backend/pickAllowedFields";
import { supabase } from "@/lib/backend/supabase";
import { flattenCustomFields, splitCustomFields, type EquipmentRow } from "../model/customValues";
import type { EquipmentItem } from "../model/equipment";

export interface NewEquipment {
  name: string;
  category: string;
  quantity: number;
  urgency: string;
  notes?: string | null;
  ownership?: string | null;
  owner_address?: string | null;
  pickup_date?: string | null;
  dropoff_date?: string | null;
  spec_overrides_jsonb?: Record<string, unknown> | null;
  catalog_item_id?: string | null;
}

export type EquipmentChanges = Partial<Omit<EquipmentItem, "id" | "project_id" | "created_at">>;

const UPDATE_KEYS = [
  "name",
  "normalized_name",
  "category",
  "quantity",
  "notes",
  "status",
  "urgency",
  "ownership",
  "owner_address",
  "pickup_date",
  "dropoff_date",
  "catalog_item_id",
  "enrichment_status",
  "spec_overrides_jsonb",
] as const;

export async function fetchProjectEquipment(projectId: string): Promise<EquipmentItem[]> {
  const { data, error } = await supabase
    .from("project_equipment")
    .select("*")
    .eq("project_id", projectId)
    .order("category", { ascending: true })
    .order("created_at", { ascending: true });
  if (error) throw error;
  return ((data ?? []) as EquipmentRow[]).map(flattenCustomFields);
}

/** The status is never sent: the backend's default applies. */
export function equipmentInsertRow(projectId: string, input: NewEquipment): Record<string, unknown> {
  const row: Record<string, unknown> = {
    project_id: projectId,
    name: input.name,
    category: input.category,
    quantity: input.quantity,
    notes: input.notes ?? null,
    ownership: input.ownership ?? null,
    owner_address: input.owner_address ?? null,
    pickup_date: input.pickup_date ?? null,
    dropoff_date: input.dropoff_date ?? null,
    urgency: input.urgency,
    spec_overrides_jsonb: input.spec_overrides_jsonb ?? null,
  };
  if (input.catalog_item_id) {
    row.catalog_item_id = input.catalog_item_id;
    row.enrichment_status = "matched";
  }
  return row;
}

export async function insertEquipment(projectId: string, input: NewEquipment): Promise<EquipmentItem> {
  const { data, error } = await supabase.from("project_equipment").insert(equipmentInsertRow(projectId, input)).select("*").single();
  if (error) throw error;
  return flattenCustomFields(data as EquipmentRow);
}

export async function updateEquipmentRow(id: string, changes: EquipmentChanges): Promise<void> {
  const { fields, custom } = splitCustomFields(changes);
  const own = pickAllowedFields(fields, { label: "project_equipment.update", allowedKeys: UPDATE_KEYS });
  if (Object.keys(own).length > 0) {
    const { error } = await supabase.from("project_equipment").update(own).eq("id", id);
    if (error) throw error;
  }
  // Merged in the backend, so two cells of different custom columns never overwrite each other.
  if (Object.keys(custom).length > 0) {
    const { error } = await supabase.rpc("merge_equipment_custom_fields", { p_id: id, p_values: custom });
    if (error) throw error;
  }
}

export async function deleteEquipmentRows(ids: readonly string[]): Promise<void> {
  const { error } = await supabase
    .from("project_equipment")
    .delete()
    .in("id", [...ids]);
  if (error) throw error;
}
