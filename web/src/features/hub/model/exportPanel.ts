// The Export panel's choices that depend only on the page's registration and the options.
import type { ExportActions, ExportFormatChoice } from "./exportActions";
import type { ExportOptions } from "./exportPrefs";

export const FALLBACK_EXPORT_OPTIONS: ExportOptions = { orientation: "landscape", pageSize: "letter" };
export const DEFAULT_EXPORT_LABEL = "Export PDF";
export const DEFAULT_EXPORT_HEADER = "EXPORT OPTIONS";

export function panelDefaults(actions: ExportActions): ExportOptions {
  return actions.defaultExportOptions ?? FALLBACK_EXPORT_OPTIONS;
}

export function showsPageSize(actions: ExportActions): boolean {
  return actions.exportFormat?.pageSize === true;
}

export function showsOrientation(actions: ExportActions): boolean {
  return actions.exportFormat ? actions.exportFormat.orientation : !actions.hideOrientation;
}

/** The chosen format, else the first the page offers. */
export function chosenFormat(actions: ExportActions, chosenId: string | undefined): ExportFormatChoice | undefined {
  const formats = actions.exportFormats ?? [];
  return formats.find((format) => format.id === chosenId) ?? formats[0];
}

/** The export button's label: "Export" for a PDF label when the chosen format is not a PDF. */
export function exportButtonLabel(actions: ExportActions, formatId: string | undefined, options: ExportOptions): string {
  const label = actions.exportLabel ?? DEFAULT_EXPORT_LABEL;
  const format = formatId ?? (typeof options.format === "string" ? options.format : undefined);
  return format && format !== "pdf" && label === DEFAULT_EXPORT_LABEL ? "Export" : label;
}
