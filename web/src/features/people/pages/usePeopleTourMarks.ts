// The guided tour's people steps: each is marked done once the page shows what it asked for.
import { useTourValidationBridge } from "@/features/collaboration/tour/components/GuidedTour";
import { DEFAULT_VISIBLE_COLUMNS } from "../model/peopleColumns";
import type { PeopleTab, PersonKind } from "../model/peopleRows";

export function usePeopleTourMarks(
  tab: PeopleTab,
  rowCount: number,
  visibleColumns: number,
  hasAnswers: (kind: PersonKind) => boolean,
): void {
  const revealed = visibleColumns > DEFAULT_VISIBLE_COLUMNS.length;
  useTourValidationBridge("castMemberAdded", tab === "cast" && rowCount > 0);
  useTourValidationBridge("crewMemberAdded", tab === "crew" && rowCount > 0);
  useTourValidationBridge("castAvailabilitySet", tab === "cast" && hasAnswers("cast"));
  useTourValidationBridge("crewAvailabilitySet", tab === "crew" && hasAnswers("crew"));
  useTourValidationBridge("castColumnsRevealed", tab === "cast" && revealed);
  useTourValidationBridge("crewColumnsRevealed", tab === "crew" && revealed);
}
