// The editor of one call sheet: its paged document drawn from the live data, with the way back to
// the list in the top bar and the PDF export in its share actions. Users who may not edit the
// project get the read view; the right is checked on every render, so the editor replaces the
// read view as soon as the right is known.
import { useParams } from "react-router-dom";

import { ShotlistToolbarConfigProvider } from "@/components/frame/ShotlistToolbarConfig";
import { useCanEditProject } from "@/features/collaborators/data/editRights";
import { ProjectTimeFormatScope } from "@/lib/time/TimeFormatScope";
import { CallsheetReadView } from "./CallsheetReadView";
import { CallsheetVisualEditorPage } from "./CallsheetVisualEditorPage";
import { useCallsheetShortcuts } from "./useCallsheetShortcuts";

function CallsheetEditorFrame({ projectId, callsheetId }: { projectId: string; callsheetId: string }) {
  useCallsheetShortcuts();
  return <CallsheetVisualEditorPage projectId={projectId} callsheetId={callsheetId} />;
}

function CallsheetEditorBody({ projectId, callsheetId }: { projectId: string; callsheetId: string }) {
  const canEdit = useCanEditProject(projectId);
  if (!canEdit) return <CallsheetReadView projectId={projectId} callsheetId={callsheetId} />;
  return <CallsheetEditorFrame projectId={projectId} callsheetId={callsheetId} />;
}

export default function CallsheetEditor() {
  const { id: projectId = "", callsheetId = "" } = useParams();
  if (!projectId || !callsheetId) return null;
  return (
    <ProjectTimeFormatScope projectId={projectId}>
      <ShotlistToolbarConfigProvider projectId={projectId} pageKey="callsheets">
        <div className="h-full" data-testid="callsheet-editor-page">
          <CallsheetEditorBody projectId={projectId} callsheetId={callsheetId} />
        </div>
      </ShotlistToolbarConfigProvider>
    </ProjectTimeFormatScope>
  );
}
