// The editor of one call sheet: its paged document drawn from the live data, with the way back to
// the list in the top bar and the PDF export in its share actions. Users who may not edit the
// project read the same document; the right is checked on every render, so the editing controls
// appear as soon as it is known.
import { useParams } from "react-router-dom";

import { ShotlistToolbarConfigProvider } from "@/components/frame/ShotlistToolbarConfig";
import { useCanEditProject } from "@/features/collaborators/data/editRights";
import { ProjectTimeFormatScope } from "@/lib/time/TimeFormatScope";
import { CallsheetVisualEditorPage } from "./CallsheetVisualEditorPage";
import { useCallsheetShortcuts } from "./useCallsheetShortcuts";

function CallsheetEditorBody({ projectId, callsheetId }: { projectId: string; callsheetId: string }) {
  useCallsheetShortcuts();
  const canEdit = useCanEditProject(projectId);
  return <CallsheetVisualEditorPage projectId={projectId} callsheetId={callsheetId} canEdit={canEdit} />;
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
