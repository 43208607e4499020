// The "Export callsheet" dialog of the read view: which parts of the sheet go into the PDF, in
// which orientation, and for the schedule alone how much of it.
import { useState } from "react";
import { toast } from "sonner";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Checkbox } from "@/components/primitives/Checkbox";
import { Modal } from "@/components/primitives/Modal";
import { RadioGroup, RadioGroupItem } from "@/components/primitives/RadioGroup";
import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { toBrandData } from "@/features/hub/model/brandData";
import type { PdfOrientation } from "@/features/hub/model/pdfRequest";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";

import { runCallsheetExport } from "../../data/runCallsheetExport";
import { useCallsheetExportSources } from "../../data/useCallsheetExportSources";
import { EXPORT_SECTIONS, schedulesAlone, type ExportSection, type ScheduleDetailLevel } from "../../model/exportRequest";

export interface CallsheetExportDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  callsheetTitle: string;
  projectId: string;
  callsheetId: string;
}

const ORIENTATIONS: { value: PdfOrientation; label: string }[] = [
  { value: "landscape", label: "Landscape" },
  { value: "portrait", label: "Portrait" },
];

const DETAIL_LEVELS: { value: ScheduleDetailLevel; label: string }[] = [
  { value: "simple", label: "Simple: scene blocks and total time only" },
  { value: "detailed", label: "Detailed: shots listed under each scene in order" },
];

const choiceRow = "flex items-center gap-2 text-sm";

export function CallsheetExportDialog({ open, onOpenChange, callsheetTitle, projectId, callsheetId }: CallsheetExportDialogProps) {
  const [orientation, setOrientation] = useState<PdfOrientation>("portrait");
  const [sections, setSections] = useState<ReadonlySet<ExportSection>>(() => new Set(["full"]));
  const [detailLevel, setDetailLevel] = useState<ScheduleDetailLevel>("detailed");
  const [exporting, setExporting] = useState(false);
  const loadRows = useCallsheetExportSources(projectId, callsheetId, open);
  const brand = useProjectBrand(projectId).data;
  const timeFormat = useTimeFormat();

  const toggle = (section: ExportSection, on: boolean) =>
    setSections((current) => {
      const next = new Set(current);
      if (on) next.add(section);
      else next.delete(section);
      return next;
    });

  const exportPdf = async () => {
    setExporting(true);
    try {
      await runCallsheetExport({
        loadRows,
        choice: { sections, detailLevel },
        orientation,
        dialogTitle: callsheetTitle,
        projectId,
        brandData: toBrandData(brand),
        timeFormat,
      });
    } catch (error) {
      // Reading the sheet failed before the PDF service was asked.
      toast.error(error instanceof Error && error.message ? error.message : "Failed to generate PDF");
    } finally {
      setExporting(false);
      onOpenChange(false);
    }
  };

  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="sm"
        title="Export callsheet"
        description={`Select sections to include in the PDF export for "${callsheetTitle}".`}
        footer={
          <>
            <Button variant="secondary" onClick={() => onOpenChange(false)}>
              Cancel
            </Button>
            <Button
              variant="primary"
              disabled={sections.size === 0 || exporting}
              aria-busy={exporting || undefined}
              leadingIcon={exporting ? <Icon name="loader-circle" size="sm" className="animate-spin" /> : undefined}
              onClick={() => void exportPdf()}
            >
              {exporting ? "Generating…" : "Export PDF"}
            </Button>
          </>
        }
      >
        <div className="flex flex-col gap-4">
          <fieldset className="flex flex-col gap-2">
            <legend className="mb-2 text-sm font-medium">Orientation</legend>
            <RadioGroup
              aria-label="Orientation"
              value={orientation}
              onValueChange={(value) => setOrientation(value as PdfOrientation)}
              className="flex gap-4"
            >
              {ORIENTATIONS.map((choice) => (
                <label key={choice.value} className={choiceRow}>
                  <RadioGroupItem value={choice.value} aria-label={choice.label} />
                  {choice.label}
                </label>
              ))}
            </RadioGroup>
          </fieldset>
          <div className="flex flex-col gap-2">
            {EXPORT_SECTIONS.map((section) => (
              <label key={section.id} className={choiceRow}>
                <Checkbox
                  checked={sections.has(section.id)}
                  onCheckedChange={(checked) => toggle(section.id, checked === true)}
                  aria-label={section.label}
                />
                {section.label}
              </label>
            ))}
          </div>
          {schedulesAlone(sections) ? (
            <fieldset className="flex flex-col gap-2 rounded-md border border-[var(--border)] p-3" data-testid="schedule-pdf-level">
              <legend className="px-1 text-sm font-medium">Schedule PDF</legend>
              <RadioGroup aria-label="Schedule PDF" value={detailLevel} onValueChange={(value) => setDetailLevel(value as ScheduleDetailLevel)}>
                {DETAIL_LEVELS.map((choice) => (
                  <label key={choice.value} className={choiceRow}>
                    <RadioGroupItem value={choice.value} aria-label={choice.label} />
                    {choice.label}
                  </label>
                ))}
              </RadioGroup>
            </fieldset>
          ) : null}
        </div>
      </Modal.Content>
    </Modal>
  );
}
