// Availability on the people page: both kinds' answers, a day chip's click (asking first when it
// changes who a call sheet of that day lists), and every day set at once for one person.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useState } from "react";
import { toast } from "sonner";

import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";
import { applyCallsheetMembership, detectImpact } from "../data/callsheetImpact";
import { useAvailability } from "../data/useAvailability";
import { availabilityAction, nextAvailabilityStatus, type AvailabilityStatus } from "../model/availability";
import type { CallsheetImpact, ImpactedCallsheet } from "../model/callsheetMembership";
import { chipImpactTexts } from "../model/impactText";
import { rowName, type PersonKind, type PersonRow } from "../model/peopleRows";
import type { ImpactQuestion } from "../components/CallsheetImpactDialog";

export function usePeopleAvailability(projectId: string) {
  const client = useQueryClient();
  const cast = useAvailability(projectId, "cast");
  const crew = useAvailability(projectId, "crew");
  const hookOf = (kind: PersonKind) => (kind === "cast" ? cast : crew);
  const [question, setQuestion] = useState<ImpactQuestion | null>(null);
  const [applying, setApplying] = useState(false);
  const shootDays = cast.shootDays;

  const statusOf = useCallback(
    (row: PersonRow, shootDayId: string) =>
      (row._kind === "cast" ? cast.getStatus : crew.getStatus)(row.id, shootDayId) as AvailabilityStatus | null,
    [cast.getStatus, crew.getStatus],
  );

  /** Puts the person on or takes them off the sheets, then lets the call-sheet pages reload. */
  const patchSheets = async (impacted: readonly ImpactedCallsheet[], kind: PersonKind, memberId: string) => {
    if (impacted.length === 0) return;
    await applyCallsheetMembership(impacted, kind, memberId);
    await client.invalidateQueries({ queryKey: ["callsheets", projectId] });
  };

  const cycle = async (row: PersonRow, shootDayId: string) => {
    const hook = hookOf(row._kind);
    const current = hook.getStatus(row.id, shootDayId);
    const action = availabilityAction(current, nextAvailabilityStatus(current));
    const run = () => hook.cycleStatus.mutateAsync({ entityId: row.id, shootDayId });
    if (!action) return void run();
    let impact: CallsheetImpact;
    try {
      impact = await detectImpact(projectId, { entityType: row._kind, entityId: row.id, dayActions: { [shootDayId]: action } });
    } catch {
      toast.error("Could not check callsheets for this day");
      return void run();
    }
    if (impact.impactedCallsheets.length === 0 && !impact.requiresHeadsUp) return void run();
    const day = shootDays.find((entry) => entry.id === shootDayId);
    const name = rowName(row) || String(row.character_name ?? "");
    setQuestion({
      ...chipImpactTexts(name, day ? `Day ${day.dayNumber}` : "Shoot day", impact),
      apply: async () => {
        await run();
        await patchSheets(impact.impactedCallsheets, row._kind, row.id);
      },
    });
  };

  const apply = async () => {
    if (!question) return;
    setApplying(true);
    try {
      await question.apply();
      setQuestion(null);
    } catch (error) {
      toast.error(writeErrorCopy(error, "Could not update availability"));
    } finally {
      setApplying(false);
    }
  };

  const setForAllDays = async (row: PersonRow, status: AvailabilityStatus) => {
    await hookOf(row._kind).setBulkStatus.mutateAsync({
      entityId: row.id,
      updates: shootDays.map((day) => ({ shootDayId: day.id, status })),
    });
  };

  return {
    shootDays,
    statusOf,
    cycle: (row: PersonRow, shootDayId: string) => void cycle(row, shootDayId),
    setForAllDays,
    hookOf,
    patchSheets,
    question,
    setQuestion,
    applying,
    apply: () => void apply(),
    hasAnswers: (kind: PersonKind) => hookOf(kind).availability.length > 0,
  };
}
