// The choices of the "Export Script" dialog and where they start.
import type { ExportScope } from "./exportScope";
import type { ScriptFont } from "./scriptPdfRequest";

export const EXPORT_TABS = ["pdf", "fountain", "fdx", "outline"] as const;
export type ExportTab = (typeof EXPORT_TABS)[number];

export interface DialogPdfOptions {
  titlePage: boolean;
  sceneNumbers: boolean;
  font: ScriptFont;
  watermark: string;
  contd: boolean;
}

export interface ScriptExportChoices {
  tab: ExportTab;
  scope: ExportScope;
  selectedCharacter: string;
  pdfOptions: DialogPdfOptions;
}

export const DEFAULT_EXPORT_CHOICES: ScriptExportChoices = {
  tab: "pdf",
  scope: "full",
  selectedCharacter: "",
  pdfOptions: { titlePage: true, sceneNumbers: true, font: "Courier", watermark: "", contd: true },
};
