// "Export Equipment Packages": a PDF of the ticked packages in either orientation, or their
// package file.
import { itemCountText } from "../../model/gearListView";
import { format } from "date-fns";
import { useEffect, useState, type ReactNode } from "react";

import { Button } from "@/components/primitives/Button";
import { Checkbox } from "@/components/primitives/Checkbox";
import { Modal } from "@/components/primitives/Modal";
import { RadioGroup, RadioGroupItem } from "@/components/primitives/RadioGroup";
import { getExportedByName } from "@/features/hub/data/exportedByName";
import { generatePdf } from "@/features/hub/data/pdfExport";

import { fetchCatalogFigures } from "../../data/packages/catalogFigures";
import { type EquipmentPackage } from "../../model/packages/equipmentPackage";
import {
  exportButtonText,
  linkedCatalogIds,
  packagesPdfData,
  packagesPdfFileName,
  PACKAGES_PDF_TEMPLATE,
  type PackageExportFormat,
} from "../../model/packages/packageExport";

export interface PackageExportDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  packages: readonly EquipmentPackage[];
  onExportJson: (packages: EquipmentPackage[]) => void;
}

type Orientation = "portrait" | "landscape";

const ROW = "flex items-center gap-2 text-sm";

function Choice<T extends string>({
  legend,
  value,
  options,
  onChange,
}: {
  legend: string;
  value: T;
  options: [T, string][];
  onChange: (value: T) => void;
}) {
  return (
    <fieldset className="m-0 flex flex-col gap-2 border-0 p-0">
      <legend className="mb-2 text-sm font-medium">{legend}</legend>
      <RadioGroup aria-label={legend} value={value} onValueChange={(next) => onChange(next as T)} className="flex gap-4">
        {options.map(([option, label]) => (
          <label key={option} className={ROW}>
            <RadioGroupItem value={option} aria-label={label} />
            {label}
          </label>
        ))}
      </RadioGroup>
    </fieldset>
  );
}

async function exportPdf(packages: EquipmentPackage[], orientation: Orientation) {
  const date = format(new Date(), "yyyy-MM-dd");
  const [exportedBy, figures] = await Promise.all([
    getExportedByName(),
    fetchCatalogFigures(linkedCatalogIds(packages)).catch(() => new Map()),
  ]);
  await generatePdf({
    templateType: PACKAGES_PDF_TEMPLATE,
    data: packagesPdfData(packages, figures, date, exportedBy),
    filename: packagesPdfFileName(date),
    orientation,
  });
}

export function PackageExportDialog({ open, onOpenChange, packages, onExportJson }: PackageExportDialogProps) {
  const [formatChoice, setFormatChoice] = useState<PackageExportFormat>("pdf");
  const [orientation, setOrientation] = useState<Orientation>("portrait");
  const [ticked, setTicked] = useState<ReadonlySet<string>>(new Set());
  const [generating, setGenerating] = useState(false);
  const ids = packages.map((pack) => pack.id).join(",");
  useEffect(() => {
    if (open) setTicked(new Set(ids ? ids.split(",") : []));
  }, [open, ids]);

  const chosen = packages.filter((pack) => ticked.has(pack.id));
  const allTicked = chosen.length === packages.length;
  const toggle = (id: string) =>
    setTicked((current) => {
      const next = new Set(current);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });

  const run = async () => {
    if (formatChoice === "json") {
      onExportJson(chosen);
      onOpenChange(false);
      return;
    }
    setGenerating(true);
    try {
      await exportPdf(chosen, orientation);
      onOpenChange(false);
    } finally {
      setGenerating(false);
    }
  };

  let packageList: ReactNode = null;
  if (packages.length > 0) {
    packageList = (
      <ul className="m-0 flex max-h-56 list-none flex-col gap-1.5 overflow-auto p-0">
        {packages.map((pack) => (
          <li key={pack.id}>
            <label className={ROW}>
              <Checkbox checked={ticked.has(pack.id)} onCheckedChange={() => toggle(pack.id)} aria-label={pack.name} />
              <span className="flex-1 truncate">{pack.name}</span>
              <span className="text-xs text-[var(--text-ter)]">{itemCountText(pack.items.length)}</span>
            </label>
          </li>
        ))}
      </ul>
    );
  }

  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        title="Export Equipment Packages"
        description="Choose a format and select which packages to include"
        footer={
          <>
            <Button variant="secondary" onClick={() => onOpenChange(false)}>
              Cancel
            </Button>
            <Button variant="primary" disabled={chosen.length === 0 || generating} onClick={() => void run()}>
              {generating ? "Generating…" : exportButtonText(chosen.length, formatChoice)}
            </Button>
          </>
        }
      >
        <div className="flex flex-col gap-4">
          <Choice
            legend="Format"
            value={formatChoice}
            options={[
              ["pdf", "PDF"],
              ["json", "JSON"],
            ]}
            onChange={setFormatChoice}
          />
          {formatChoice === "pdf" ? (
            <Choice
              legend="Orientation"
              value={orientation}
              options={[
                ["landscape", "Landscape"],
                ["portrait", "Portrait"],
              ]}
              onChange={setOrientation}
            />
          ) : null}
          <div className="flex flex-col gap-2">
            <div className="flex items-center justify-between">
              <span className="text-sm font-medium">Packages</span>
              <Button variant="ghost" size="sm" onClick={() => setTicked(allTicked ? new Set() : new Set(packages.map((pack) => pack.id)))}>
                {allTicked ? "Deselect all" : "Select all"}
              </Button>
            </div>
            {packageList}
          </div>
        </div>
      </Modal.Content>
    </Modal>
  );
}
