// The screenplay's text files, saved the way every export reaches the user's disk.
import { saveFile, type SaveOutcome } from "@/lib/desktop/saveFile";
import { stripHtmlToText } from "../model/htmlText";

export const TEXT_FILE_TYPE = "text/plain;charset=utf-8";
export const FDX_FILE_TYPE = "application/xml;charset=utf-8";

export function downloadTextFile(content: string, fileName: string, mimeType = TEXT_FILE_TYPE): Promise<SaveOutcome> {
  return saveFile(new Blob([content], { type: mimeType }), fileName, mimeType);
}

export function downloadFountain(text: string, fileName = "script.fountain"): Promise<SaveOutcome> {
  return downloadTextFile(stripHtmlToText(text), fileName);
}
