// The editor of one call sheet: its sheet drawn from the live data, with the way back to the list
// in the top bar. Users who may not edit the project see the same sheet read-only.
import { useEffect } from "react";
import { useNavigate, useParams } from "react-router-dom";

import { useBarControls } from "@/components/frame/BarControls";
import { ShotlistToolbarConfigProvider } from "@/components/frame/ShotlistToolbarConfig";
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { ProjectTimeFormatScope } from "@/lib/time/TimeFormatScope";
import { CallsheetSheetPreview } from "../components/CallsheetSheetPreview";
import { useCallsheetLiveData } from "../data/useCallsheetLiveData";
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

function CallsheetEditorBody({ projectId, callsheetId }: { projectId: string; callsheetId: string }) {
  useEditorBar(projectId);
  useCallsheetShortcuts();
  const { data, isLoading } = useCallsheetLiveData(projectId, callsheetId);
  if (isLoading || !data) {
    return (
      <p className="p-10 text-center text-sm text-muted-foreground">
        {isLoading ? "Loading visual editor…" : "This callsheet no longer exists."}
      </p>
    );
  }
  return (
    <div className="h-full overflow-auto bg-muted p-6">
      <CallsheetSheetPreview data={data} />
    </div>
  );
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
