// The editor of one call sheet: its paged document drawn from the live data, with the way back to
// the list in the top bar and the PDF export in its share actions. Users who may not edit the
// project get the read view; the right is checked on every render, so the editor replaces the
// read view as soon as the right is known.
import { useEffect } from "react";
import { useNavigate, useParams } from "react-router-dom";

import { useBarControls } from "@/components/frame/BarControls";
import { ShotlistToolbarConfigProvider } from "@/components/frame/ShotlistToolbarConfig";
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { useCanEditProject } from "@/features/collaborators/data/editRights";
import { ProjectTimeFormatScope } from "@/lib/time/TimeFormatScope";
import { CallsheetReadView } from "./CallsheetReadView";
import { CallsheetVisualEditor } from "./CallsheetVisualEditor";
import { useCallsheetShortcuts } from "./useCallsheetShortcuts";

function useEditorBar(projectId: string) {
  const navigate = useNavigate();
  const { setControls } = useBarControls();
  useEffect(() => {
    setControls(
      <LabeledTooltip label="Back to callsheets" delayDuration={150}>
        <Button
          variant="secondary"
          size="chip"
          aria-label="Back to callsheets"
          leadingIcon={<Icon name="arrow-left" size="sm" />}
          onClick={() => navigate(`/project/${projectId}/callsheets`)}
        >
          <span className="hidden sm:inline">Back</span>
        </Button>
      </LabeledTooltip>,
    );
    return () => setControls(null);
  }, [navigate, projectId, setControls]);
}

function CallsheetEditorFrame({ projectId, callsheetId }: { projectId: string; callsheetId: string }) {
  useEditorBar(projectId);
  useCallsheetShortcuts();
  return <CallsheetVisualEditor projectId={projectId} callsheetId={callsheetId} canEdit />;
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
