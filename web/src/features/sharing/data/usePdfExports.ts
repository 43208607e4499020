// The project's export history as the PDF service recorded it; a failed read is an empty
// history, never a failed tab.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { groupPdfExports, type PdfExportRow } from "../model/pdfExports";

export const pdfExportsKey = (projectId: string) => ["pdf-exports", projectId] as const;

export function usePdfExports(projectId: string) {
  const query = useQuery({
    queryKey: pdfExportsKey(projectId),
    staleTime: 30_000,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("pdf_exports")
        .select(
          "id, project_id, page_type, page_size, orientation, detail_level, backend, document_title, is_test, exported_by_name, created_by, created_at",
        )
        .eq("project_id", projectId)
        .order("created_at", { ascending: false });
      return error ? [] : ((data ?? []) as PdfExportRow[]);
    },
  });
  const rows = query.data ?? [];
  const creatorIds = [...new Set(rows.map((row) => row.created_by).filter((id): id is string => Boolean(id)))].sort();
  return { rows, groups: groupPdfExports(rows), creatorIds, isLoading: query.isLoading };
}
