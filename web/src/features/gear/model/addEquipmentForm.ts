// The add form's values, its checks and the item it hands on.
import type { NewEquipment } from "../data/equipmentApi";
import { DEFAULT_PRIORITY } from "./priority";
import { EMPTY_SPEC_FORM, specOverridesFromForm, type GearSpecFormValues } from "./specOverrides";

export interface AddEquipmentValues {
  name: string;
  category: string;
  quantity: number;
  ownership: string;
  urgency: string;
  owner_address: string;
  /** "yyyy-MM-dd". */
  pickup_date: string | null;
  dropoff_date: string | null;
  notes: string;
  specs: GearSpecFormValues;
}

export const INITIAL_ADD_VALUES: AddEquipmentValues = {
  name: "",
  category: "other",
  quantity: 1,
  ownership: "",
  urgency: DEFAULT_PRIORITY,
  owner_address: "",
  pickup_date: null,
  dropoff_date: null,
  notes: "",
  specs: EMPTY_SPEC_FORM,
};

export function addFormError(values: AddEquipmentValues): string | null {
  if (!values.name.trim()) return "Equipment name is required";
  if (!Number.isFinite(values.quantity) || values.quantity < 1) return "Quantity must be at least 1";
  if (values.pickup_date && values.dropoff_date && values.pickup_date > values.dropoff_date)
    return "Pickup date must be before dropoff date";
  return null;
}

export function newEquipmentFrom(values: AddEquipmentValues): NewEquipment {
  const item: NewEquipment = {
    name: values.name.trim(),
    category: values.category,
    quantity: values.quantity,
    notes: values.notes,
    urgency: values.urgency,
    spec_overrides_jsonb: specOverridesFromForm(values.specs) as Record<string, unknown> | null,
  };
  const owner = values.ownership.trim();
  const address = values.owner_address.trim();
  if (owner) item.ownership = owner;
  if (address) item.owner_address = address;
  if (values.pickup_date) item.pickup_date = values.pickup_date;
  if (values.dropoff_date) item.dropoff_date = values.dropoff_date;
  return item;
}

/** After an add, the department, owner, address and dates stay for the next item. */
export function valuesAfterAdd(values: AddEquipmentValues): AddEquipmentValues {
  return {
    ...INITIAL_ADD_VALUES,
    category: values.category,
    ownership: values.ownership,
    owner_address: values.owner_address,
    pickup_date: values.pickup_date,
    dropoff_date: values.dropoff_date,
  };
}
