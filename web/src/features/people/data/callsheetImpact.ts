// Before a person's availability changes: which call sheets of those days list them (or should),
// and putting them on or taking them off those sheets' drafts.
import { writeCallsheetMeta } from "@/features/callsheets/data/callsheetWrites";
import { supabase } from "@/lib/backend/supabase";
import {
  callsheetImpact,
  withMembership,
  type CallsheetForImpact,
  type CallsheetImpact,
  type DayAction,
  type ImpactedCallsheet,
} from "../model/callsheetMembership";
import type { PersonKind } from "../model/peopleRows";

const NO_IMPACT: CallsheetImpact = { impactedCallsheets: [], requiresHeadsUp: false };

export async function detectImpact(
  projectId: string | null,
  input: { entityType: PersonKind; entityId: string; dayActions: Record<string, DayAction> },
): Promise<CallsheetImpact> {
  const days = Object.keys(input.dayActions);
  if (!projectId || days.length === 0) return NO_IMPACT;
  const sheets = await supabase
    .from("callsheets")
    .select("id, title, shoot_day_id, notes")
    .eq("project_id", projectId)
    .in("shoot_day_id", days);
  if (sheets.error) throw sheets.error;
  const callsheets = ((sheets.data ?? []) as CallsheetForImpact[]).filter((sheet) => sheet.shoot_day_id);
  if (callsheets.length === 0) return NO_IMPACT;
  const versions = await supabase
    .from("callsheet_versions")
    .select("callsheet_id, version_number, snapshot")
    .in(
      "callsheet_id",
      callsheets.map((sheet) => sheet.id),
    )
    .order("version_number", { ascending: false });
  if (versions.error) throw versions.error;
  const latest = new Map<string, unknown>();
  for (const version of (versions.data ?? []) as { callsheet_id: string; snapshot: unknown }[]) {
    if (!latest.has(version.callsheet_id)) latest.set(version.callsheet_id, version.snapshot);
  }
  return callsheetImpact(callsheets, latest, input.entityType, input.entityId, input.dayActions);
}

/** Each sheet's draft with the person added or removed, written over the notes as they are now. */
export async function applyCallsheetMembership(impacted: readonly ImpactedCallsheet[], kind: PersonKind, memberId: string): Promise<void> {
  for (const sheet of impacted) {
    await writeCallsheetMeta(sheet.callsheetId, (meta) => {
      const next = withMembership(meta, kind, memberId, sheet.action);
      return kind === "cast" ? { talentCalls: next.talentCalls } : { crewOverrides: next.crewOverrides };
    });
  }
}
