// A project's gear item as the pages read and write it, the built-in departments and the two
// summaries the backend computes over a project's gear.

export interface EquipmentItem {
  id: string;
  project_id: string;
  name: string;
  normalized_name: string | null;
  /** A department value; null or empty reads as "other". */
  category: string | null;
  quantity: number;
  notes: string | null;
  status: string;
  urgency: string;
  ownership: string | null;
  owner_address: string | null;
  /** "yyyy-MM-dd". */
  pickup_date: string | null;
  dropoff_date: string | null;
  catalog_item_id: string | null;
  enrichment_status: string | null;
  spec_overrides_jsonb: Record<string, unknown> | null;
  created_at: string;
  /** The values of the gear table's custom columns, under their "cf_" keys. */
  [customKey: `cf_${string}`]: string | null | undefined;
}

export const EQUIPMENT_CATEGORIES = [
  { value: "camera", label: "Camera" },
  { value: "lighting", label: "Lighting" },
  { value: "grip", label: "Grip" },
  { value: "sound", label: "Sound" },
  { value: "art", label: "Art" },
  { value: "wardrobe", label: "Wardrobe" },
  { value: "other", label: "Other" },
] as const;

/** The search link type that names a gear item (its element carries `data-equipment-id`). */
export const ITEM_FOCUS_TYPES = ["equipment"] as const;
export const projectEquipmentKey = (projectId: string) => ["project-equipment", projectId] as const;
export const gearSummaryKey = (projectId: string) => ["gear-summary", projectId] as const;
export const projectTechSummaryKey = (projectId: string) => ["project-tech-summary", projectId] as const;

export interface GearSummary {
  total_items: number;
  total_quantity: number;
  next_pickups: { id: string; name: string; pickup_date: string }[];
  overdue_dropoffs: { id: string; name: string; dropoff_date: string }[];
  by_department: { department: string; count: number; qty: number }[];
  by_urgency: { urgency: string; count: number }[];
}

export interface ProjectTechSummary {
  item_count: number;
  total_quantity: number;
  total_weight_kg: number;
  total_watts: number;
  total_amps_120v: number;
  total_amps_240v: number;
  unlinked_count: number;
  missing_weight_count: number;
  missing_power_count: number;
  missing_specs_count: number;
  household_unsafe_count: number;
  dedicated_circuit_count: number;
  estimated_circuits_120v: number;
  estimated_circuits_240v: number;
}

export const EMPTY_TECH_SUMMARY: ProjectTechSummary = {
  item_count: 0,
  total_quantity: 0,
  total_weight_kg: 0,
  total_watts: 0,
  total_amps_120v: 0,
  total_amps_240v: 0,
  unlinked_count: 0,
  missing_weight_count: 0,
  missing_power_count: 0,
  missing_specs_count: 0,
  household_unsafe_count: 0,
  dedicated_circuit_count: 0,
  estimated_circuits_120v: 0,
  estimated_circuits_240v: 0,
};
