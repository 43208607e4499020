// The public copy of a shot list as the backend answers it for a link's token, read defensively.
import { plural } from "@/lib/util/plural";
import type { CustomFieldOption, CustomFieldType } from "./customFields";

export interface SharedScene {
  id: string;
  name: string;
  setting: string | null;
  time_of_day: string | null;
  location: string | null;
  position: number | null;
}

export interface SharedShot {
  id: string;
  shotlist_scene_id: string | null;
  shot_number: string | null;
  description: string | null;
  type: string | null;
  angle: string | null;
  lens: string | null;
  notes: string | null;
  status: string | null;
  position: number | null;
}

export interface SharedField {
  id: string;
  label: string;
  field_type: CustomFieldType;
  options: CustomFieldOption[];
}

export interface SharedValue {
  shot_id: string;
  field_id: string;
  value_text: string | null;
  value_option: string | null;
}

export interface SharedShotlist {
  project_title: string | null;
  scenes: SharedScene[];
  shots: SharedShot[];
  custom_fields: SharedField[];
  custom_field_values: SharedValue[];
  branding: {
    name?: string | null;
    logo_url?: string | null;
    primary_color?: string | null;
    secondary_color?: string | null;
    font_family?: string | null;
  } | null;
  shared_at: string | null;
  last_updated: string | null;
}

const list = <T>(value: unknown): T[] => (Array.isArray(value) ? (value as T[]) : []);

/** Null for anything that is not a shot list copy: the page then says the link is inactive. */
export function readSharedShotlist(data: unknown): SharedShotlist | null {
  if (typeof data !== "object" || data === null || Array.isArray(data)) return null;
  const row = data as Record<string, unknown>;
  return {
    project_title: typeof row.project_title === "string" ? row.project_title : null,
    scenes: list<SharedScene>(row.scenes),
    shots: list<SharedShot>(row.shots),
    custom_fields: list<SharedField>(row.custom_fields),
    custom_field_values: list<SharedValue>(row.custom_field_values),
    branding: (row.branding as SharedShotlist["branding"]) ?? null,
    shared_at: typeof row.shared_at === "string" ? row.shared_at : null,
    last_updated: typeof row.last_updated === "string" ? row.last_updated : null,
  };
}

export const sharedSubtitle = (copy: SharedShotlist) => `${plural(copy.scenes.length, "scene")} · ${plural(copy.shots.length, "shot")}`;
export const shotCountText = (count: number) => plural(count, "shot");

export const byPositionOrZero = <T extends { position: number | null }>(rows: readonly T[]) =>
  [...rows].sort((a, b) => (a.position ?? 0) - (b.position ?? 0));
