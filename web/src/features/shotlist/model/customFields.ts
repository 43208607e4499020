// Custom shot fields: their stored keys, option keys and table column keys.

export type CustomFieldType = "text" | "select" | "status";

export interface CustomFieldOption {
  key: string;
  label: string;
  color?: string;
}

export interface ShotCustomField {
  id: string;
  project_id: string;
  key: string;
  label: string;
  field_type: CustomFieldType;
  options: CustomFieldOption[];
  position: number;
  is_archived: boolean;
}

export interface CustomFieldValue {
  value_text: string | null;
  value_option: string | null;
}

export const CUSTOM_COLUMN_PREFIX = "cf_";
export const customColumnKey = (fieldId: string) => `${CUSTOM_COLUMN_PREFIX}${fieldId}`;
export const isCustomColumnKey = (key: string) => key.startsWith(CUSTOM_COLUMN_PREFIX);
export const fieldIdOfColumn = (key: string) => key.slice(CUSTOM_COLUMN_PREFIX.length);

const slug = (text: string) =>
  text
    .trim()
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "_");

/** An option's key: "Needs Fix" gives needs_fix. */
export const optionKey = (label: string) => slug(label);

/** A field's stored key: its label made safe, cut to 40 characters, and the creation time. */
export function customFieldKey(label: string, nowMs: number): string {
  const base = slug(label)
    .replace(/^_+|_+$/g, "")
    .slice(0, 40);
  return `${base}_${nowMs.toString(36)}`;
}

const HEX_COLOUR = /^#([0-9a-f]{3}|[0-9a-f]{4}|[0-9a-f]{6}|[0-9a-f]{8})$/i;

/** Only hex colours reach a cell's style; the backend refuses any other colour too. */
export const safeOptionColour = (color: string | undefined) => (color && HEX_COLOUR.test(color) ? color : undefined);
