// "Export a PDF": one card per kind of project PDF the dashboard can make without visiting its
// page; a card opens its export form, and a finished export refreshes the history.
import { useQueryClient } from "@tanstack/react-query";
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { toBrandData } from "@/features/hub/model/brandData";
import { useProjectTimeFormat } from "@/lib/time/TimeFormatScope";
import { runDashboardPdfExport, type DashboardExportOptions } from "../data/runDashboardPdfExport";
import { pdfExportsKey } from "../data/usePdfExports";
import { PDF_EXPORT_SURFACE_INFO, PDF_EXPORT_SURFACES, type PdfExportSurface } from "../model/pdfExportSurfaces";
import { DashboardSection } from "./DashboardSection";
import { PdfExportForm } from "./PdfExportForm";
import { SurfaceCard } from "./SurfaceCard";

function ExportCard({ surface, onStart }: { surface: PdfExportSurface; onStart: () => void }) {
  const info = PDF_EXPORT_SURFACE_INFO[surface];
  return (
    <SurfaceCard icon={info.icon} label={info.label} description={info.description}>
      <Button size="sm" leadingIcon={<Icon name="file-down" size="sm" />} aria-label={`Export ${info.label} PDF`} onClick={onStart}>
        Export PDF
      </Button>
    </SurfaceCard>
  );
}

function SurfaceExport({ surface, projectId, projectTitle }: { surface: PdfExportSurface; projectId: string; projectTitle: string }) {
  const queryClient = useQueryClient();
  const brand = useProjectBrand(projectId);
  const timeFormat = useProjectTimeFormat(projectId);
  const [open, setOpen] = useState(false);
  const [hint, setHint] = useState<string | null>(null);
  const [exporting, setExporting] = useState(false);
  if (!open) return <ExportCard surface={surface} onStart={() => setOpen(true)} />;
  const run = async (options: DashboardExportOptions) => {
    setHint(null);
    setExporting(true);
    const outcome = await runDashboardPdfExport(surface, { projectId, projectTitle, brand: toBrandData(brand.data), timeFormat }, options);
    setExporting(false);
    if (outcome.status === "skip") setHint(outcome.hint);
    else if (outcome.success) {
      void queryClient.invalidateQueries({ queryKey: pdfExportsKey(projectId) });
      setOpen(false);
    }
  };
  const close = () => {
    setHint(null);
    setOpen(false);
  };
  return (
    <PdfExportForm
      surface={surface}
      projectId={projectId}
      hint={hint}
      exporting={exporting}
      onExport={(options) => void run(options)}
      onClose={close}
    />
  );
}

export function PdfExportCards({ projectId, projectTitle }: { projectId: string; projectTitle: string }) {
  return (
    <DashboardSection title="Export a PDF" detail="Rendered from the project's current data, no page hopping">
      <div className="grid grid-cols-1 sm:grid-cols-2 lg:grid-cols-3" style={{ gap: 12 }}>
        {PDF_EXPORT_SURFACES.map((surface) => (
          <SurfaceExport key={surface} surface={surface} projectId={projectId} projectTitle={projectTitle} />
        ))}
      </div>
    </DashboardSection>
  );
}
