// The hub's "Export Boards" in the top bar's export panel: the chosen documents, each read fresh,
// as one PDF of the "document-boards" template.
import { format } from "date-fns";
import { useEffect } from "react";
import { toast } from "sonner";

import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { useShareActions } from "@/features/collaboration/share/shareActions";
import { toBrandData } from "@/features/hub/model/brandData";

import { exportBoardsPdf, storedBoardRecord, type ExportOrientation } from "../beat-board/data/exportBeatBoard";
import { BoardExportFilters } from "../components/BoardExportFilters";
import type { DocumentRow } from "../model/documentRecords";
import { getDocument } from "./documents";

export const NO_BOARD_SELECTED = "Select at least one board to export.";

export function useHubBoardExport(projectId: string, documents: readonly DocumentRow[], active: boolean): void {
  const { setActions } = useShareActions();
  const brand = useProjectBrand(projectId).data;

  useEffect(() => {
    if (!active) return;
    const selectedOf = (options: Record<string, unknown>) =>
      Array.isArray(options.selectedDocIds) ? (options.selectedDocIds as string[]) : [];
    setActions({
      exportLabel: "Export Boards",
      defaultExportOptions: { orientation: "landscape", selectedDocIds: [] },
      renderExportFilters: ({ options, setOption }) => (
        <BoardExportFilters documents={documents} selectedIds={selectedOf(options)} onChange={(ids) => setOption("selectedDocIds", ids)} />
      ),
      exportPdfInline: async (options) => {
        const ids = selectedOf(options);
        const chosen = documents.filter((document) => ids.includes(document.id));
        if (chosen.length === 0) {
          toast.error(NO_BOARD_SELECTED);
          throw new Error(NO_BOARD_SELECTED);
        }
        const records = await Promise.all(
          chosen.map(async (listed) =>
            storedBoardRecord({ content: null, ...listed, ...((await getDocument(listed.id).catch(() => null)) ?? {}) }),
          ),
        );
        await exportBoardsPdf({
          projectId,
          records,
          orientation: options.orientation === "portrait" ? "portrait" : ("landscape" satisfies ExportOrientation),
          filename: `Reelmark_Documents_${format(new Date(), "yyyy-MM-dd")}.pdf`,
          brandData: toBrandData(brand),
        });
      },
    });
    return () => setActions({});
  }, [active, documents, projectId, brand, setActions]);
}
