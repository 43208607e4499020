// The file name of a screenplay export: its title, else the fallback (the brand's name), named by
// the one rule every export follows, with the kind "script".
import { exportFileName } from "@/features/hub/model/exportFileName";

export function buildExportFileName(title: string | null | undefined, fallbackName: string | null | undefined, extension: string): string {
  return exportFileName(title?.trim() || fallbackName?.trim() || "", "script", extension);
}
