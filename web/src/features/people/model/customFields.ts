// The project's own cast and crew properties: their stored keys and how a member's value reads.
import { customFieldKey, type CustomFieldOption, type CustomFieldType } from "@/features/shotlist/model/customFields";

export interface PeopleCustomField {
  id: string;
  project_id: string;
  scope: "cast" | "crew";
  key: string;
  label: string;
  field_type: CustomFieldType;
  options: CustomFieldOption[];
  position: number;
  is_archived: boolean;
}

export interface PeopleCustomFieldValue {
  entity_id: string;
  field_id: string;
  value_text: string | null;
  value_option: string | null;
}

/** "cf_" and the label made safe (at most 40 characters), then the creation time in base 36. */
export const peopleFieldKey = (label: string, nowMs: number) => `cf_${customFieldKey(label, nowMs)}`;

/** The chosen option's label (its key when the option is gone), else the text, else "". */
export function shownFieldValue(field: Pick<PeopleCustomField, "options">, value: Partial<PeopleCustomFieldValue> | undefined): string {
  if (!value) return "";
  if (value.value_option) return field.options.find((option) => option.key === value.value_option)?.label ?? value.value_option;
  return value.value_text ?? "";
}
