// Who is called: the talent with their roles and calls, and the crew by department.
import { formatClock } from "@/features/schedule/model/scheduleTiming";

import { crewGroups, type SharedView } from "../../model/sharedView";
import { ViewSection } from "./ViewSection";

export function SharedTalentSection({ view }: { view: SharedView }) {
  const format = view.timeFormat;
  return (
    <ViewSection icon="users" title={`Talent (${view.talent.length})`}>
      <ul className="flex flex-col gap-2">
        {view.talent.map((person, index) => (
          <li
            key={`${person.character}-${index}`}
            className="flex flex-col gap-1 rounded-lg border border-[var(--border)] p-3 text-sm sm:flex-row sm:items-center sm:justify-between sm:border-0 sm:border-b sm:px-0 sm:py-2"
          >
            <div className="flex min-w-0 flex-col">
              <span className="font-semibold text-[var(--text-pri)]">{person.character}</span>
              {person.actor ? <span className="text-[var(--text-sec)]">{person.actor}</span> : null}
            </div>
            <div className="flex items-center gap-3">
              {person.status ? (
                <span className="text-xs font-semibold uppercase text-[var(--text-ter)] [font-variant:small-caps]">{person.status}</span>
              ) : null}
              <span className="tabular-nums text-[var(--text-pri)]">{`Call: ${person.call_time ? formatClock(person.call_time, format) : "—"}`}</span>
            </div>
          </li>
        ))}
      </ul>
    </ViewSection>
  );
}

export function SharedCrewSection({ view }: { view: SharedView }) {
  return (
    <ViewSection icon="clapperboard" title={`Crew (${view.crew.length})`}>
      <div className="grid gap-4 sm:grid-cols-2">
        {crewGroups(view.crew).map((group) => (
          <div key={group.name} className="flex flex-col gap-1">
            <h3 className="text-xs font-semibold uppercase tracking-wide text-[var(--text-sec)]">{group.name}</h3>
            <ul className="flex flex-col gap-1 text-sm">
              {group.people.map((person, index) => (
                <li key={`${person.name}-${index}`} className="flex items-center justify-between gap-3">
                  <span className="min-w-0 text-[var(--text-pri)]">
                    {person.name}
                    {person.role && person.role !== group.name ? (
                      <span className="hidden text-[var(--text-ter)] sm:inline">{` · ${person.role}`}</span>
                    ) : null}
                  </span>
                  <span className="shrink-0 tabular-nums text-[var(--text-sec)]">{formatClock(person.call_time, view.timeFormat)}</span>
                </li>
              ))}
            </ul>
          </div>
        ))}
      </div>
    </ViewSection>
  );
}
