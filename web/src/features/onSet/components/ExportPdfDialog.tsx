// "Export PDF": the orientation of the camera report's PDF; stays open when the export fails.
import { useEffect, useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";
import type { PdfOrientation } from "@/features/hub/model/pdfRequest";

export function ExportPdfDialog({
  open,
  onOpenChange,
  onExport,
}: {
  open: boolean;
  onOpenChange(open: boolean): void;
  onExport(orientation: PdfOrientation): Promise<boolean>;
}) {
  const [orientation, setOrientation] = useState<PdfOrientation>("portrait");
  const [running, setRunning] = useState(false);
  useEffect(() => {
    if (open) setOrientation("portrait");
  }, [open]);

  const run = async () => {
    setRunning(true);
    try {
      if (await onExport(orientation)) onOpenChange(false);
    } finally {
      setRunning(false);
    }
  };

  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="sm"
        title="Export PDF"
        description="Configure export options for your document"
        footer={
          <Button variant="primary" onClick={() => void run()} disabled={running}>
            {running ? "Generating…" : "Export PDF"}
          </Button>
        }
      >
        <div role="radiogroup" aria-label="Orientation" className="flex flex-col gap-2">
          <span className="text-[12px] font-medium text-[var(--text-sec)]">Orientation</span>
          <div className="flex gap-2">
            {(["landscape", "portrait"] as const).map((choice) => (
              <Button
                key={choice}
                role="radio"
                aria-checked={orientation === choice}
                variant="secondary"
                size="sm"
                pressed={orientation === choice}
                onClick={() => setOrientation(choice)}
              >
                {choice === "landscape" ? "Landscape" : "Portrait"}
              </Button>
            ))}
          </div>
        </div>
      </Modal.Content>
    </Modal>
  );
}
