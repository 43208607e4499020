// Exports boards (whiteboards, diagrams, beat boards) as one PDF: the open board with a fresh
// picture of its canvas, or a chosen set of the project's boards pictured by their thumbnails.
import { format } from "date-fns";
import { useEffect, useMemo, useState, type RefObject } from "react";
import { toast } from "sonner";

import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";
import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { toBrandData } from "@/features/hub/model/brandData";
import { boardTypeLabel, documentExportSource, initialSelection, isExportableBoard, type DocumentExportSource } from "../model/boardExport";
import { loadBoardRow } from "../data/boardStore";
import { exportBoardsPdf, storedBoardRecord, thumbnailPicture, type ExportOrientation } from "../data/exportBeatBoard";

export const NOTHING_SELECTED = "Select at least one document to export.";
export const EXPORT_FAILED = "Export failed.";

export interface ExportDialogDocument {
  id: string;
  title: string | null;
  type: string;
}

export interface ExportDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  projectId: string;
  documents: readonly ExportDialogDocument[];
  preSelectedIds?: ReadonlySet<string>;
  /** The open board; with it the dialog exports that board only. */
  documentId?: string;
  canvasRef?: RefObject<unknown>;
  captureSnapshot?: () => Promise<string | null>;
}

async function openBoardRecord(documentId: string, captureSnapshot: ExportDialogProps["captureSnapshot"]): Promise<DocumentExportSource> {
  const board = await loadBoardRow(documentId);
  const row = { ...board, type: board.type || "diagram" };
  if (row.type === "beatboard") return documentExportSource(row, null);
  let picture: string | null = null;
  if (captureSnapshot) {
    try {
      picture = await captureSnapshot();
    } catch (error) {
      console.error("Snapshot capture failed:", error);
    }
  }
  return documentExportSource(row, picture ?? (await thumbnailPicture(row.thumb_path)));
}

function PageOutline({ orientation }: { orientation: ExportOrientation }) {
  const [width, height] = orientation === "landscape" ? [22, 16] : [16, 22];
  return <span aria-hidden="true" className="inline-block rounded-sm border-2 border-current" style={{ width, height }} />;
}

export function BoardExportDialog({
  open,
  onOpenChange,
  projectId,
  documents,
  preSelectedIds,
  documentId,
  canvasRef,
  captureSnapshot,
}: ExportDialogProps) {
  const offered = useMemo(() => documents.filter((document) => isExportableBoard(document.type)), [documents]);
  const [selected, setSelected] = useState<string[]>([]);
  const [orientation, setOrientation] = useState<ExportOrientation>("landscape");
  const [busy, setBusy] = useState(false);
  const brand = useProjectBrand(projectId);
  const openBoard = documentId !== undefined || canvasRef !== undefined;

  useEffect(() => {
    if (open) setSelected(initialSelection(offered, preSelectedIds));
  }, [open, offered, preSelectedIds]);

  const toggle = (id: string) =>
    setSelected((current) => (current.includes(id) ? current.filter((entry) => entry !== id) : [...current, id]));
  const allSelected = offered.length > 0 && offered.every((board) => selected.includes(board.id));

  const run = async () => {
    if (!openBoard && selected.length === 0) {
      toast.error(NOTHING_SELECTED);
      return;
    }
    setBusy(true);
    try {
      const records = documentId
        ? [await openBoardRecord(documentId, captureSnapshot)]
        : await Promise.all(selected.map(async (id) => storedBoardRecord(await loadBoardRow(id))));
      const filename = `Reelmark_Documents_${format(new Date(), "yyyy-MM-dd")}.pdf`;
      if (await exportBoardsPdf({ projectId, records, orientation, filename, brandData: toBrandData(brand.data) })) onOpenChange(false);
    } catch (error) {
      console.error(error);
      toast.error(EXPORT_FAILED);
    } finally {
      setBusy(false);
    }
  };

  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        title="Export to PDF"
        footer={
          <>
            <Button variant="secondary" disabled={busy} onClick={() => onOpenChange(false)}>
              Cancel
            </Button>
            <Button disabled={busy} loading={busy} onClick={() => void run()}>
              {busy ? "Exporting…" : "Export PDF"}
            </Button>
          </>
        }
      >
        <div className="flex flex-col gap-4">
          <div className="flex flex-col gap-2">
            <span className="text-sm font-medium">Orientation</span>
            <div className="flex gap-2">
              {(["landscape", "portrait"] as const).map((choice) => (
                <Button
                  key={choice}
                  variant="secondary"
                  pressed={orientation === choice}
                  leadingIcon={<PageOutline orientation={choice} />}
                  onClick={() => setOrientation(choice)}
                >
                  {choice === "landscape" ? "Landscape" : "Portrait"}
                </Button>
              ))}
            </div>
          </div>
          {openBoard ? (
            <p className="text-sm">The current document will be exported with all elements included.</p>
          ) : (
            offered.length > 0 && (
              <div className="flex flex-col gap-2">
                <div className="flex items-center justify-between">
                  <span className="text-sm font-medium">Boards to export</span>
                  <button
                    type="button"
                    className="text-sm"
                    onClick={() => setSelected(allSelected ? [] : offered.map((board) => board.id))}
                  >
                    {allSelected ? "Deselect all" : "Select all"}
                  </button>
                </div>
                <ul className="flex flex-col gap-1 overflow-y-auto" style={{ maxHeight: 192 }}>
                  {offered.map((board) => (
                    <li key={board.id}>
                      <label className="flex items-center gap-2 text-sm">
                        <input type="checkbox" checked={selected.includes(board.id)} onChange={() => toggle(board.id)} />
                        <span className="flex-1 truncate">{board.title || "Untitled"}</span>
                        <span style={{ color: "var(--text-sec)" }}>{boardTypeLabel(board.type)}</span>
                      </label>
                    </li>
                  ))}
                </ul>
              </div>
            )
          )}
        </div>
      </Modal.Content>
    </Modal>
  );
}
