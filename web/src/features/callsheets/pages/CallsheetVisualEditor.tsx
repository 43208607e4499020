// The call sheet as its editor shows it: the paged document drawn from the live data, its fields
// written straight to the sheet's row and planning record, its layout kept in a local copy and
// changed through the block menus and the block library beside it. A sheet not laid out yet is
// offered the starter templates once. Users who may not edit read the same document without its
// controls.
import { useCallback, useState, type MouseEvent } from "react";

import { SidePanel } from "@/components/frame/SidePanel";
import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { toBrandData } from "@/features/hub/model/brandData";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";

import { CallsheetDocument } from "../components/document/CallsheetDocument";
import { CallsheetLocationEditingProvider } from "../components/document/CallsheetLocationEditing";
import { CallsheetRosterEditingProvider } from "../components/document/CallsheetRosterEditing";
import type { CallsheetRowUpdates } from "../components/document/blockProps";
import { RenderModeContext } from "../components/document/renderMode";
import { CallsheetBlockLibrary } from "../components/library/CallsheetBlockLibrary";
import { StarterTemplatePicker } from "../components/StarterTemplatePicker";
import { useCallsheetLayout } from "../data/useCallsheetLayout";
import { useCallsheetLiveData } from "../data/useCallsheetLiveData";
import { useCallsheets } from "../data/useCallsheets";
import type { CallsheetMeta } from "../model/callsheetMeta";
import type { CallsheetInput } from "../model/callsheetRecord";
import { useCallsheetExportRegistration } from "./useCallsheetExportRegistration";
import { useCallsheetPublishing } from "./useCallsheetPublishing";
import { useLayoutEditing } from "./useLayoutEditing";
import { useTemplateOffer } from "./useTemplateOffer";

// Clicks inside a block, or inside a popover opened from one, keep the selection.
const KEEPS_SELECTION = ".cs-block, .page-chrome, [data-radix-popper-content-wrapper]";

export interface CallsheetVisualEditorProps {
  projectId: string;
  callsheetId: string;
  /** Whether the block library is open beside the sheet. */
  customizeOpen: boolean;
  onCustomizeOpenChange: (open: boolean) => void;
}

export function CallsheetVisualEditor({ projectId, callsheetId, customizeOpen, onCustomizeOpenChange }: CallsheetVisualEditorProps) {
  const { data, isLoading } = useCallsheetLiveData(projectId, callsheetId);
  const { callsheets, updateCallsheet, updateMeta } = useCallsheets(projectId);
  const row = callsheets.find((callsheet) => callsheet.id === callsheetId);
  const timeFormat = useTimeFormat();
  const brand = useProjectBrand(projectId).data;
  const sheet = useCallsheetLayout(callsheetId);
  const { layout } = sheet;
  const [selectedBlockId, setSelectedBlockId] = useState<string | null>(null);
  const editing = useLayoutEditing({ layout, updateLayout: sheet.updateLayout, selectedBlockId, setSelectedBlockId });
  const templates = useTemplateOffer({
    callsheetId,
    isLoading: sheet.isLoading,
    isLayoutEmpty: sheet.isLayoutEmpty,
    hasLayout: layout !== null,
    updateLayout: sheet.updateLayout,
    onApplied: () => setSelectedBlockId(null),
  });
  const sharePanel = useCallsheetPublishing(projectId, { callsheetId, liveData: data, layout: data ? layout : null, timeFormat });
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
  // A section picked in the library may be far down the sheet: bring it into view.
  const selectFromLibrary = (blockId: string) => {
    setSelectedBlockId(blockId);
    document.querySelector(`.callsheet-document [data-block-id="${CSS.escape(blockId)}"]`)?.scrollIntoView({ block: "nearest" });
  };
  const clearSelection = (event: MouseEvent<HTMLDivElement>) => {
    if (!(event.target as Element).closest(KEEPS_SELECTION)) setSelectedBlockId(null);
  };

  if (!data || !layout) {
    return (
      <p className="p-10 text-center text-sm text-muted-foreground">
        {!data && !isLoading ? "This callsheet no longer exists." : "Loading visual editor…"}
      </p>
    );
  }
  const shootDayId = row?.shoot_day_id ?? null;
  return (
    <RenderModeContext.Provider value="editor">
      <CallsheetRosterEditingProvider projectId={projectId} shootDayId={shootDayId} enabled={!!data.currentDayRoster}>
        <CallsheetLocationEditingProvider projectId={projectId} shootDayId={shootDayId} enabled>
          <div
            className="flex h-full min-h-0"
            inert={templates.pickerOpen}
            style={templates.pickerOpen ? { pointerEvents: "none" } : undefined}
          >
            <SidePanel
              side="left"
              open={customizeOpen}
              onOpenChange={onCustomizeOpenChange}
              resizable
              persistId="callsheet-blocklibrary"
              defaultWidth={320}
              minWidth={240}
              maxWidth={480}
            >
              <section className="p-3" aria-label="Block library">
                <CallsheetBlockLibrary
                  layout={layout}
                  selectedBlockId={selectedBlockId}
                  onSelectBlock={selectFromLibrary}
                  onToggleBlockHidden={editing.onToggleBlockHidden}
                  onReorderBlocks={editing.onReorderBlocks}
                  onAddBlock={editing.onAddBlock}
                  onUpdateBlockConfig={editing.onUpdateBlockConfig}
                  onOpenTemplatePicker={templates.openPicker}
                />
              </section>
            </SidePanel>
            <div className="min-w-0 flex-1 overflow-auto bg-muted p-6" onClick={clearSelection} data-testid="callsheet-document-area">
              <CallsheetDocument
                layout={templates.preview ?? layout}
                data={data}
                selectedBlockId={selectedBlockId}
                onSelectBlock={setSelectedBlockId}
                onDeleteBlock={editing.onDeleteBlock}
                onConfigChange={editing.onConfigChange}
                onMoveBlockOnPage={editing.onMoveBlockOnPage}
                onMoveBlockToPage={editing.onMoveBlockToPage}
                onDuplicateBlock={editing.onDuplicateBlock}
                onUpdateCallsheet={onUpdateCallsheet}
                onUpdateMeta={onUpdateMeta}
              />
            </div>
          </div>
          <StarterTemplatePicker
            open={templates.pickerOpen}
            onPreview={templates.onPreview}
            onCommit={templates.onCommit}
            onDismiss={templates.onDismiss}
          />
        </CallsheetLocationEditingProvider>
      </CallsheetRosterEditingProvider>
    </RenderModeContext.Provider>
  );
}
