// One structured PDF export of a call sheet: its rows and planning record read, the day's weather
// looked up where the sheet has coordinates, and the "callsheet" document asked of the PDF service.
import { format } from "date-fns";

import { getExportedByName } from "@/features/hub/data/exportedByName";
import { generatePdf } from "@/features/hub/data/pdfExport";
import type { BrandData } from "@/features/hub/model/brandData";
import type { PdfOrientation } from "@/features/hub/model/pdfRequest";
import { fetchWeather } from "@/features/schedule/data/weatherClient";
import type { TimeFormat } from "@/lib/time/timeFormat";

import { parseNotes } from "../model/callsheetMeta";
import { buildCallsheetExportData, type ExportChoice } from "../model/exportRequest";
import type { ExportRows } from "./useCallsheetExportSources";

export const CALLSHEET_TEMPLATE = "callsheet";

export interface CallsheetExportRun {
  loadRows: () => Promise<ExportRows>;
  choice: ExportChoice;
  orientation: PdfOrientation;
  dialogTitle: string;
  projectId: string;
  brandData: BrandData | undefined;
  timeFormat: TimeFormat;
}

async function weatherFor(lat: number | null | undefined, lon: number | null | undefined, date: string) {
  if (typeof lat !== "number" || typeof lon !== "number") return null;
  try {
    return await fetchWeather(lat, lon, date);
  } catch {
    return null;
  }
}

/** Resolves when the service has answered; generatePdf reports its own failures. */
export async function runCallsheetExport(run: CallsheetExportRun): Promise<void> {
  const rows = await run.loadRows();
  const today = format(new Date(), "yyyy-MM-dd");
  const [exportedBy, weather] = await Promise.all([
    getExportedByName(),
    weatherFor(rows.callsheet?.lat, rows.callsheet?.lon, rows.shootDayDate ?? today),
  ]);
  const data = buildCallsheetExportData(
    {
      ...rows,
      dialogTitle: run.dialogTitle,
      callsheet: rows.callsheet ?? { title: null, general_call_time: null, location_name: null, address: null },
      meta: parseNotes(rows.callsheet?.notes).meta,
      weather,
      exportDate: today,
      exportedBy,
      timeFormat: run.timeFormat,
    },
    run.choice,
  );
  await generatePdf({
    templateType: CALLSHEET_TEMPLATE,
    data,
    orientation: run.orientation,
    brandData: run.brandData,
    projectId: run.projectId,
  });
}
