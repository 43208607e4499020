// The rows the people page lists for a tab: the overviews of both kinds under one shape, cast rows
// with their role type, filtered and sorted by the user's view.
import { useMemo } from "react";

import { useProjectCast } from "../data/useProjectCast";
import { useCastOverview, useCrewOverview } from "../data/usePeopleOverview";
import { shownRows, sortRows, type PeopleTab, type PersonRow } from "../model/peopleRows";
import type { PeopleViewPrefs } from "../model/viewPrefs";

export function usePeopleRows(projectId: string, tab: PeopleTab, prefs: PeopleViewPrefs) {
  const castOverview = useCastOverview(projectId);
  const crewOverview = useCrewOverview(projectId);
  const { cast, isLoading: castLoading } = useProjectCast(projectId);
  const roleTypes = useMemo(() => new Map(cast.map((member) => [member.id, member.role_type ?? null])), [cast]);

  const castRows = useMemo<PersonRow[]>(
    () =>
      castOverview.data.map((row) => ({
        ...row,
        _kind: "cast" as const,
        ...(castLoading ? {} : { role_type: roleTypes.get(row.id) ?? (row.role_type as string | null | undefined) ?? null }),
      })),
    [castLoading, castOverview.data, roleTypes],
  );
  const crewRows = useMemo<PersonRow[]>(() => crewOverview.data.map((row) => ({ ...row, _kind: "crew" as const })), [crewOverview.data]);

  const { showArchived, showUnassigned, sortKey } = prefs;
  const rows = useMemo(() => {
    const source = tab === "cast" ? castRows : tab === "crew" ? crewRows : [...castRows, ...crewRows];
    return sortRows(shownRows(source, { showArchived, showUnassigned }), sortKey);
  }, [tab, castRows, crewRows, showArchived, showUnassigned, sortKey]);
  const isLoading =
    tab === "cast"
      ? castOverview.isLoading || castLoading
      : tab === "crew"
        ? crewOverview.isLoading
        : castOverview.isLoading || castLoading || crewOverview.isLoading;
  const allRows = useMemo(() => ({ cast: castRows, crew: crewRows }), [castRows, crewRows]);
  return { rows, allRows, isLoading, roleTypeKnown: !castLoading };
}
