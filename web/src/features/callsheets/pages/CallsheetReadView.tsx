// A call sheet for those who may not edit its project: the latest published version, or while
// nothing is published a one-page preview of the draft, with the PDF export in the share actions.
import { useCallback, useEffect, useState, type ReactNode } from "react";

import { useShareActions } from "@/features/collaboration/share/shareActions";
import { useTourValidationBridge } from "@/features/collaboration/tour/components/GuidedTour";
import { useIsMobile } from "@/lib/host/useIsMobile";

import { CallsheetExportDialog } from "../components/export/CallsheetExportDialog";
import { CallsheetPreviewSheet } from "../components/preview/CallsheetPreviewSheet";
import { SharedCallsheetView } from "../components/shared/SharedCallsheetView";
import { useCallsheetReadData } from "../data/useCallsheetReadData";
import { readViewShareActions } from "./readViewShareActions";
import { useCallsheetShortcuts } from "./useCallsheetShortcuts";

export interface CallsheetReadViewProps {
  projectId: string;
  callsheetId: string;
}

/** The share actions while the view is shown: Export PDF opens the dialog; none on phones. */
function useReadViewShareActions(openExport: () => void): void {
  const { setActions } = useShareActions();
  const mobile = useIsMobile();
  useEffect(() => {
    if (mobile) return;
    setActions(readViewShareActions(openExport));
    return () => setActions({});
  }, [mobile, openExport, setActions]);
}

export function CallsheetReadView({ projectId, callsheetId }: CallsheetReadViewProps) {
  const [exportOpen, setExportOpen] = useState(false);
  const { row, latestVersion, preview } = useCallsheetReadData(projectId, callsheetId);
  useCallsheetShortcuts();
  useTourValidationBridge("callsheetLocationSet", !!row?.location_name?.trim());
  useReadViewShareActions(useCallback(() => setExportOpen(true), []));

  let body: ReactNode;
  if (!row || !preview) {
    body = <p className="p-10 text-center text-sm text-muted-foreground">Loading callsheet…</p>;
  } else if (latestVersion) {
    body = (
      <>
        <div className="border-b border-[var(--border)] bg-muted px-4 py-2 text-sm font-medium" data-testid="callsheet-published-bar">
          Viewing published version {latestVersion.version_number}
        </div>
        <SharedCallsheetView
          projectTitle=""
          callsheetTitle={row.title}
          snapshot={latestVersion.snapshot}
          publishedAt={latestVersion.published_at}
          versionNumber={latestVersion.version_number}
        />
      </>
    );
  } else {
    body = (
      <div className="min-h-full bg-muted p-6">
        <div className="mx-auto max-w-[850px]">
          <CallsheetPreviewSheet {...preview} />
        </div>
      </div>
    );
  }
  return (
    <div className="h-full overflow-auto" data-testid="callsheet-read-view">
      {body}
      <CallsheetExportDialog
        open={exportOpen}
        onOpenChange={setExportOpen}
        callsheetTitle={row?.title ?? ""}
        projectId={projectId}
        callsheetId={callsheetId}
      />
    </div>
  );
}
