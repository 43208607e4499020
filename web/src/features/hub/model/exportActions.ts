// What a page registers with the top bar for its exports; the Export panel reads these.
import type { ReactNode } from "react";

import type { ExportOptions } from "./exportPrefs";

export interface ExportFormatChoice {
  id: string;
  label: string;
  icon?: string;
}

export interface ExportControlsProps {
  options: ExportOptions;
  setOption: (key: string, value: unknown) => void;
}

export interface ExportActions {
  /** Runs the page's PDF export with the panel's options; a rejection keeps the panel open. */
  exportPdfInline?: (options: ExportOptions) => Promise<unknown> | void;
  /** Formats other than the inline PDF; the panel then exports through onExportFormat. */
  exportFormats?: readonly ExportFormatChoice[];
  onExportFormat?: (formatId: string) => Promise<unknown> | void;
  /** Which of the page-size and orientation switches to show. */
  exportFormat?: { pageSize: boolean; orientation: boolean };
  hideOrientation?: boolean;
  defaultExportOptions?: ExportOptions;
  /** The kind under which the options are remembered. */
  exportPrefsKey?: string;
  exportLabel?: string;
  exportHeaderLabel?: string;
  renderExportSwitcher?: (props: ExportControlsProps) => ReactNode;
  renderExportFilters?: (props: ExportControlsProps) => ReactNode;
  /** For the combined export: the page's own document kind and call sheet. */
  combineDocType?: string;
  combineCallsheetId?: string;
}

/** Whether the page offers anything for the Export tab. */
export function offersExport(actions: ExportActions): boolean {
  return Boolean(actions.exportPdfInline) || (actions.exportFormats?.length ?? 0) > 0;
}
