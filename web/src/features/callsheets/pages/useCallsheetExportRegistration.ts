// The call sheet's part of the top bar's share actions while its editor is open: the PDF export of
// the sheet as the editor shows it, remembered under the "callsheet" preferences. The registered
// functions stay the same while the editor is open and always read its latest sheet.
import { useEffect, useRef, type ReactNode } from "react";
import { toast } from "sonner";

import { useShareActions } from "@/features/collaboration/share/shareActions";
import type { BrandData } from "@/features/hub/model/brandData";
import type { ExportOptions } from "@/features/hub/model/exportPrefs";
import type { TimeFormat } from "@/lib/time/timeFormat";

import type { CallsheetLayout, PageOrientation, PageSize } from "../model/layout";
import type { CallsheetLiveData } from "../model/liveData";
import { exportCallsheetPdf } from "./exportCallsheetPdf";

export const STILL_LOADING = "Visual callsheet is still loading";
export const EXPORT_FAILED_FALLBACK = "Failed to generate PDF";
export const CALLSHEET_EXPORT_DEFAULTS = { pageSize: "letter", orientation: "portrait" } as const;

export interface CallsheetExportSource {
  projectId: string;
  layout: CallsheetLayout | null;
  liveData: CallsheetLiveData | null;
  brandData: BrandData | undefined;
  timeFormat: TimeFormat;
}

const pageSizeOf = (value: unknown): PageSize | undefined => (value === "letter" || value === "a4" ? value : undefined);
const orientationOf = (value: unknown): PageOrientation | undefined => (value === "portrait" || value === "landscape" ? value : undefined);

/** Exports the sheet with the export panel's options; says so when it cannot yet. */
export async function exportFromEditor(source: CallsheetExportSource, options: ExportOptions): Promise<void> {
  const { layout, liveData } = source;
  if (!layout || !liveData) {
    toast.error(STILL_LOADING);
    return;
  }
  try {
    await exportCallsheetPdf({
      layout,
      liveData,
      brandData: source.brandData,
      pageSize: pageSizeOf(options.pageSize),
      pageOrientation: orientationOf(options.orientation),
      projectId: source.projectId,
      timeFormat: source.timeFormat,
    });
  } catch (error) {
    toast.error(error instanceof Error && error.message ? error.message : EXPORT_FAILED_FALLBACK);
  }
}

export function useCallsheetExportRegistration(
  callsheetId: string,
  source: CallsheetExportSource,
  renderSharePanel: () => ReactNode,
): void {
  const { setActions } = useShareActions();
  const latest = useRef(source);
  const sharePanel = useRef(renderSharePanel);
  useEffect(() => {
    latest.current = source;
    sharePanel.current = renderSharePanel;
  });
  useEffect(() => {
    setActions({
      exportLabel: "Export PDF",
      combineDocType: "callsheet",
      combineCallsheetId: callsheetId,
      exportPrefsKey: "callsheet",
      exportFormat: { pageSize: true, orientation: true },
      defaultExportOptions: CALLSHEET_EXPORT_DEFAULTS,
      exportPdfInline: (options) => exportFromEditor(latest.current, options),
      renderCustomSharePanel: () => sharePanel.current(),
    });
    return () => setActions({});
  }, [callsheetId, setActions]);
}
