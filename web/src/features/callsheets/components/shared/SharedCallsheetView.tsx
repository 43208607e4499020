// A published call sheet as one page for phones: the masthead with the reader's call time, then
// announcements, the running order, talent, crew, locations, notes and radio channels, each only
// when the sheet has some, and the production's brand at the foot.
import { TimeFormatContext } from "@/lib/time/TimeFormatScope";
import { formatTimeOfDay } from "@/lib/time/timeFormat";

import {
  estimatedWrap,
  readSharedView,
  sharedKeyTimes,
  sharedPlace,
  sharedTitle,
  timeSharedSchedule,
  type PublishedSnapshot,
} from "../../model/sharedView";
import { SharedAnnouncements, SharedDepartmentNotes, SharedWalkieChannels, departmentNotesOf } from "./SharedNotesSections";
import { SharedCrewSection, SharedTalentSection } from "./SharedPeopleSections";
import { SharedLocationsSection } from "./SharedLocationsSection";
import { SharedScheduleSection } from "./SharedScheduleSection";
import { SharedViewFooter } from "./SharedViewFooter";
import { SharedViewHeader } from "./SharedViewHeader";

export interface SharedCallsheetViewProps {
  projectTitle: string | null | undefined;
  callsheetTitle: string | null | undefined;
  snapshot: PublishedSnapshot | null | undefined;
  /** Accepted for the callers' convenience; the view does not show it. */
  publishedAt?: string | null;
  /** Accepted for the callers' convenience; the view does not show it. */
  versionNumber?: number | null;
}

export function SharedCallsheetView({ projectTitle, callsheetTitle, snapshot }: SharedCallsheetViewProps) {
  const view = readSharedView(snapshot);
  const timed = timeSharedSchedule(view);
  const wrap = estimatedWrap(timed, view.timeFormat);
  const notes = departmentNotesOf(view);
  return (
    <TimeFormatContext.Provider value={view.timeFormat}>
      <div className="mx-auto flex w-full max-w-5xl flex-col gap-4 px-3 py-4 sm:px-6 sm:py-6" data-rk-shared-callsheet>
        <SharedViewHeader
          title={sharedTitle(projectTitle, callsheetTitle)}
          callTime={view.generalCallTime ? formatTimeOfDay(view.generalCallTime, view.timeFormat) : null}
          place={sharedPlace(view)}
          view={view}
          keyTimes={sharedKeyTimes(view, timed)}
        />
        {view.announcements.trim() ? <SharedAnnouncements text={view.announcements} /> : null}
        {timed.length > 0 ? <SharedScheduleSection view={view} timed={timed} wrap={wrap} /> : null}
        {view.talent.length > 0 ? <SharedTalentSection view={view} /> : null}
        {view.crew.length > 0 ? <SharedCrewSection view={view} /> : null}
        {view.locations.length > 0 ? <SharedLocationsSection locations={view.locations} /> : null}
        {notes.length > 0 ? <SharedDepartmentNotes notes={notes} /> : null}
        {view.walkieChannels.length > 0 ? <SharedWalkieChannels view={view} /> : null}
        <SharedViewFooter branding={view.branding} />
      </div>
    </TimeFormatContext.Provider>
  );
}
