// What the read view offers in the share popover: the PDF export through its dialog, under a hint
// that names the very button the popover shows.
import type { ShareActions } from "@/features/collaboration/share/shareActions";

const EXPORT_LABEL = "Export PDF";

export function readViewShareActions(openExport: () => void): ShareActions {
  return {
    exportPdfInline: openExport,
    exportLabel: EXPORT_LABEL,
    shareLabel: "Share callsheet",
    defaultExportOptions: { orientation: "portrait" },
    renderExportFilters: () => (
      <p className="text-sm text-muted-foreground">
        Click <em>{EXPORT_LABEL}</em> to open the full callsheet export options.
      </p>
    ),
  };
}
