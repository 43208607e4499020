// The "Share links" tab. The public links of the project's pages (schedule, shot list, gear list,
// cast and crew, script, call sheets) come with those pages; until they have them this tab says
// so instead of offering links it cannot make.
import { DashboardNote, DashboardSection } from "./DashboardSection";

export function ShareLinksTab() {
  return (
    <DashboardSection title="Share this project">
      <DashboardNote>
        Public links of the schedule, shot list, gear list, cast and crew, script and callsheets are not available yet. Guest links into
        single documents are on the Document shares tab.
      </DashboardNote>
    </DashboardSection>
  );
}
