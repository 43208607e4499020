// Reads what a person is linked to before they move between cast and crew: their row, day rows,
// shot links, custom field values, the project's days (numbered by date, as everywhere) that name
// those rows, and for cast the usual role of the contact they came from.
import type { SupabaseClient } from "@supabase/supabase-js";

import { supabase } from "@/lib/backend/supabase";

import {
  moveDisplayName,
  otherKind,
  PERSON_GONE_TEXT,
  type MoveCustomField,
  type MoveDayRow,
  type MovePreview,
  type PersonKind,
  type MoveSourceRow,
} from "../model/personMove";

// The table API's answer when a table is not part of this database.
const NO_SUCH_TABLE = "PGRST205";

interface FieldDefinition {
  id: string;
  label: string | null;
  options: { key?: unknown; label?: unknown }[] | null;
}

interface FieldValue {
  field_id: string;
  value_text: string | null;
  value_option: string | null;
}

// The backend's own error travels on, so the page can name its code.
function readFailed(error: unknown): void {
  if (error) throw error;
}

/** The option's label for a stored key (the key itself when no option has it), else the text. */
function shownValue(value: FieldValue, definition: FieldDefinition | undefined): string {
  if (value.value_option) {
    const option = (definition?.options ?? []).find((candidate) => candidate.key === value.value_option);
    return typeof option?.label === "string" ? option.label : value.value_option;
  }
  return value.value_text?.trim() ?? "";
}

async function customFieldsOf(client: SupabaseClient, memberId: string): Promise<MoveCustomField[]> {
  const values = await client.from("people_custom_field_values").select("field_id, value_text, value_option").eq("entity_id", memberId);
  // A database without custom fields holds no values to lose.
  if (values.error?.code === NO_SUCH_TABLE) return [];
  readFailed(values.error);
  const rows = (values.data ?? []) as FieldValue[];
  if (rows.length === 0) return [];
  const definitions = await client
    .from("people_custom_fields")
    .select("id, label, options")
    .in(
      "id",
      rows.map((row) => row.field_id),
    );
  readFailed(definitions.error);
  const byId = new Map(((definitions.data ?? []) as FieldDefinition[]).map((definition) => [definition.id, definition]));
  return rows
    .map((row) => {
      const definition = byId.get(row.field_id);
      return { fieldId: row.field_id, label: definition?.label?.trim() || "Custom field", value: shownValue(row, definition) };
    })
    .filter((field) => field.value.trim() !== "");
}

async function contactDefaultRoleOf(client: SupabaseClient, contactId: unknown): Promise<string | null> {
  if (typeof contactId !== "string" || contactId === "") return null;
  const contact = await client.from("user_contacts").select("default_role").eq("id", contactId).maybeSingle();
  // A database without saved contacts, or a contact of another user, gives no role to start from.
  if (contact.error?.code === NO_SUCH_TABLE || !contact.data) return null;
  readFailed(contact.error);
  return (contact.data as { default_role: string | null }).default_role?.trim() || null;
}

const DAY_COLUMNS: Record<PersonKind, string> = {
  cast: "shoot_day_id, call_time, role_override, notes, is_removed, hmu_time, pickup_time, status",
  crew: "shoot_day_id, call_time, role_override, notes, is_removed, wrap_time",
};

export async function loadMovePreview(
  projectId: string | null,
  kind: PersonKind,
  id: string,
  client: SupabaseClient = supabase,
): Promise<MovePreview> {
  if (!projectId) throw new Error("Missing project id");
  const member = await client
    .from(kind === "cast" ? "project_cast" : "project_crew")
    .select("*")
    .eq("id", id)
    .maybeSingle();
  readFailed(member.error);
  if (!member.data) throw new Error(PERSON_GONE_TEXT);
  const row = member.data as MoveSourceRow;

  const dayRows = await client
    .from(kind === "cast" ? "shoot_day_cast" : "shoot_day_crew")
    .select(DAY_COLUMNS[kind])
    .eq(kind === "cast" ? "cast_id" : "crew_id", id);
  readFailed(dayRows.error);

  let shotLinkCount = 0;
  if (kind === "cast") {
    const links = await client.from("shot_cast_links").select("id", { count: "exact", head: true }).eq("cast_id", id);
    readFailed(links.error);
    shotLinkCount = links.count ?? 0;
  }

  const customFields = await customFieldsOf(client, id);
  const contactDefaultRole = kind === "cast" ? await contactDefaultRoleOf(client, row.contact_id) : null;

  const days = await client.from("shoot_days").select("id, label").eq("project_id", projectId).order("date");
  readFailed(days.error);
  const shootDays = ((days.data ?? []) as { id: string; label: string | null }[]).map((day, index) => ({
    id: day.id,
    label: day.label?.trim() || `Day ${index + 1}`,
  }));

  return {
    projectId,
    source: { kind, row },
    to: otherKind(kind),
    displayName: moveDisplayName(kind, row),
    dayRows: (dayRows.data ?? []) as unknown as MoveDayRow[],
    shotLinkCount,
    customFields,
    shootDays,
    contactDefaultRole,
  };
}
