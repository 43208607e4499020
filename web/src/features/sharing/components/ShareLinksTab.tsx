// The "Share links" tab. The script's public links are here; those of the schedule, shot list,
// gear list, cast and crew and call sheets come with those pages, and until they have them this
// tab says so instead of offering links it cannot make.
import { DashboardNote, DashboardSection } from "./DashboardSection";
import { ScriptLinksSection } from "./ScriptLinksSection";

export function ShareLinksTab({ projectId }: { projectId: string }) {
  return (
    <div className="flex flex-col" style={{ gap: 24 }}>
      <ScriptLinksSection projectId={projectId} />
      <DashboardSection title="Share this project">
        <DashboardNote>
          Public links of the schedule, shot list, gear list, cast and crew and callsheets are not available yet. Guest links into single
          documents are on the Document shares tab.
        </DashboardNote>
      </DashboardSection>
    </div>
  );
}
