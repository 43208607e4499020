// A one-page preview of a call sheet's draft for readers, while nothing is published: the sheet's
// masthead and its schedule, cast, crew, locations and department notes on one letter-size page.
import { useTimeFormat } from "@/lib/time/TimeFormatScope";

import { buildPreviewSheet, type PreviewSheetInput } from "../../model/previewSheet";
import { RenderModeContext } from "../document/renderMode";
import { CALLSHEET_SCREEN_STYLESHEET } from "../document/screenStylesheet";
import { PreviewHeader } from "./PreviewHeader";
import { PreviewCast, PreviewCrew } from "./PreviewPeople";
import { PreviewDeptNotes, PreviewLocations } from "./PreviewPlaces";
import { PreviewSchedule } from "./PreviewSchedule";
import { CALLSHEET_PREVIEW_STYLESHEET } from "./previewStylesheet";

export type CallsheetPreviewSheetProps = PreviewSheetInput;

export function CallsheetPreviewSheet(props: CallsheetPreviewSheetProps) {
  const timeFormat = useTimeFormat();
  const sheet = buildPreviewSheet(props, timeFormat);
  return (
    <RenderModeContext.Provider value="share">
      <style>{CALLSHEET_SCREEN_STYLESHEET + CALLSHEET_PREVIEW_STYLESHEET}</style>
      <article className="callsheet-document cs-preview-sheet" data-render-mode="share" data-testid="callsheet-preview-sheet">
        <PreviewHeader sheet={sheet} />
        <PreviewSchedule sheet={sheet} />
        <PreviewCast sheet={sheet} />
        <PreviewCrew sheet={sheet} />
        <PreviewLocations sheet={sheet} />
        <PreviewDeptNotes sheet={sheet} />
      </article>
    </RenderModeContext.Provider>
  );
}
