// The call sheet as its editor shows it: the paged document drawn from the live data, its fields
// written straight to the sheet's row and planning record. Users who may not edit read the same
// document without its controls.
import { useCallback, useState, type MouseEvent } from "react";

import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { toBrandData } from "@/features/hub/model/brandData";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";

import { CallsheetDocument } from "../components/document/CallsheetDocument";
import { CallsheetLocationEditingProvider } from "../components/document/CallsheetLocationEditing";
import { CallsheetRosterEditingProvider } from "../components/document/CallsheetRosterEditing";
import type { CallsheetRowUpdates } from "../components/document/blockProps";
import { RenderModeContext } from "../components/document/renderMode";
import { useCallsheetLiveData } from "../data/useCallsheetLiveData";
import { useCallsheets } from "../data/useCallsheets";
import type { CallsheetMeta } from "../model/callsheetMeta";
import type { CallsheetInput } from "../model/callsheetRecord";
import { useCallsheetExportRegistration } from "./useCallsheetExportRegistration";
import { useCallsheetPublishing } from "./useCallsheetPublishing";
import { useSheetLayout } from "./useSheetLayout";

// Clicks inside a block, or inside a popover opened from one, keep the selection.
const KEEPS_SELECTION = ".cs-block, .page-chrome, [data-radix-popper-content-wrapper]";

export interface CallsheetVisualEditorProps {
  projectId: string;
  callsheetId: string;
  canEdit: boolean;
}

export function CallsheetVisualEditor({ projectId, callsheetId, canEdit }: CallsheetVisualEditorProps) {
  const { data, isLoading } = useCallsheetLiveData(projectId, callsheetId);
  const { callsheets, updateCallsheet, updateMeta } = useCallsheets(projectId);
  const row = callsheets.find((callsheet) => callsheet.id === callsheetId);
  const timeFormat = useTimeFormat();
  const brand = useProjectBrand(projectId).data;
  const layout = useSheetLayout(callsheetId, row?.layout);
  const [selectedBlockId, setSelectedBlockId] = useState<string | null>(null);
  const sharePanel = useCallsheetPublishing(projectId, canEdit, { callsheetId, liveData: data, layout: data ? layout : null, timeFormat });
  useCallsheetExportRegistration(
    callsheetId,
    {
      projectId,
      layout: data ? layout : null,
      liveData: data,
      brandData: toBrandData(brand),
      timeFormat,
    },
    sharePanel,
  );

  const { mutate: writeRow } = updateCallsheet;
  const { mutate: writeMeta } = updateMeta;
  const onUpdateCallsheet = useCallback(
    (updates: CallsheetRowUpdates) => writeRow({ id: callsheetId, updates: updates as CallsheetInput }),
    [callsheetId, writeRow],
  );
  const onUpdateMeta = useCallback((patch: Partial<CallsheetMeta>) => writeMeta({ id: callsheetId, patch }), [callsheetId, writeMeta]);
  const clearSelection = (event: MouseEvent<HTMLDivElement>) => {
    if (!(event.target as Element).closest(KEEPS_SELECTION)) setSelectedBlockId(null);
  };

  if (!data) {
    return (
      <p className="p-10 text-center text-sm text-muted-foreground">
        {isLoading ? "Loading visual editor…" : "This callsheet no longer exists."}
      </p>
    );
  }
  const shootDayId = row?.shoot_day_id ?? null;
  return (
    <RenderModeContext.Provider value={canEdit ? "editor" : "share"}>
      <CallsheetRosterEditingProvider projectId={projectId} shootDayId={shootDayId} enabled={canEdit && !!data.currentDayRoster}>
        <CallsheetLocationEditingProvider projectId={projectId} shootDayId={shootDayId} enabled={canEdit}>
          <div className="h-full overflow-auto bg-muted p-6" onClick={clearSelection} data-testid="callsheet-document-area">
            <CallsheetDocument
              layout={layout}
              data={data}
              selectedBlockId={selectedBlockId}
              onSelectBlock={setSelectedBlockId}
              {...(canEdit ? { onUpdateCallsheet, onUpdateMeta } : {})}
            />
          </div>
        </CallsheetLocationEditingProvider>
      </CallsheetRosterEditingProvider>
    </RenderModeContext.Provider>
  );
}
