// The rows the shot list's PDF prints, read straight from the backend for an export made away
// from the shot list's page (the project's combined PDF): the active version's scenes and shots,
// each shot's linked cast and its custom-field values.
import { castMemberLabel } from "@/features/people/data/useProjectCast";
import { supabase } from "@/lib/backend/supabase";

import type { ExportInputs } from "../model/shotlistExport";
import { customValuesMap, readCustomFields, readCustomFieldValues, readScenes, readShots } from "./shotlistReads";
import { failOn, groupShotsByScene } from "./shotlistRows";
import { readActiveVersion } from "./shotlistVersionRows";

export type ShotlistExportRows = Pick<ExportInputs, "scenes" | "shotsByScene" | "castLabelOf" | "fields" | "valuesOf">;

interface CastRow {
  id: string;
  actor_name: string | null;
  character_name: string;
}

/** Each shot's linked cast as one label, in the cast list's order; shots without cast are absent. */
function castLabelsByShot(cast: readonly CastRow[], links: readonly { shot_id: string; cast_id: string }[]) {
  const labels = new Map<string, string[]>();
  const order = new Map(cast.map((member, index) => [member.id, index]));
  const byId = new Map(cast.map((member) => [member.id, member]));
  const sorted = [...links].sort((a, b) => (order.get(a.cast_id) ?? 0) - (order.get(b.cast_id) ?? 0));
  for (const link of sorted) {
    const member = byId.get(link.cast_id);
    const label = member ? castMemberLabel(member) : "";
    if (label) labels.set(link.shot_id, [...(labels.get(link.shot_id) ?? []), label]);
  }
  return new Map([...labels].map(([shotId, names]) => [shotId, names.join(", ")]));
}

/** The project's shot list as its PDF reads it; null when there is no active version, no scene or no shot. */
export async function readShotlistExportRows(projectId: string): Promise<ShotlistExportRows | null> {
  const version = await readActiveVersion(projectId);
  if (!version) return null;
  const [scenes, shots, cast, links, fields, values] = await Promise.all([
    readScenes(projectId),
    readShots(projectId, version.id),
    supabase.from("project_cast").select("id, actor_name, character_name").eq("project_id", projectId).order("created_at"),
    supabase.from("shot_cast_links").select("shot_id, cast_id").eq("project_id", projectId),
    readCustomFields(projectId),
    readCustomFieldValues(projectId),
  ]);
  failOn(cast.error);
  failOn(links.error);
  if (scenes.length === 0 || shots.length === 0) return null;
  const castOf = castLabelsByShot((cast.data ?? []) as CastRow[], (links.data ?? []) as { shot_id: string; cast_id: string }[]);
  const valuesMap = customValuesMap(values);
  return {
    scenes,
    shotsByScene: groupShotsByScene(shots),
    castLabelOf: (shotId) => castOf.get(shotId) ?? null,
    fields,
    valuesOf: (shotId) => valuesMap[shotId],
  };
}
