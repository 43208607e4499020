// The "PDF exports" tab: for editors the exports the dashboard makes itself, then the project's
// export history, grouped by kind and listed render by render.
import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Chip } from "@/components/primitives/Chip/Chip";
import { ListRow } from "@/components/primitives/ListRow/ListRow";
import { useProjectTimeFormat } from "@/lib/time/TimeFormatScope";
import { usePdfExports } from "../data/usePdfExports";
import { dashboardTimestamp } from "../model/dashboardTime";
import { exportedByText, pdfFormatText, pdfPageTypeLabel, renderCountText, type PdfExportRow } from "../model/pdfExports";
import { DashboardNote, DashboardSection, DashboardSpinner } from "./DashboardSection";
import { PdfExportCards } from "./PdfExportCards";

const HISTORY_TEMPLATE = "36px minmax(180px,1.4fr) minmax(160px,1.2fr) minmax(120px,1fr) 150px";

function exportLabel(row: PdfExportRow) {
  const label = pdfPageTypeLabel(row.page_type);
  return (
    <span className="flex items-center" style={{ gap: 6 }}>
      <span className="truncate">{row.document_title ? `${label} · ${row.document_title}` : label}</span>
      {row.is_test ? <Badge tone="warning">Test</Badge> : null}
    </span>
  );
}

export interface PdfExportsTabProps {
  projectId: string;
  projectTitle: string;
  canEdit: boolean;
  creatorName: (id: string) => string | null;
}

export function PdfExportsTab({ projectId, projectTitle, canEdit, creatorName }: PdfExportsTabProps) {
  return (
    <div className="flex flex-col" style={{ gap: 24 }}>
      {canEdit ? <PdfExportCards projectId={projectId} projectTitle={projectTitle} /> : null}
      <ExportHistory projectId={projectId} creatorName={creatorName} />
    </div>
  );
}

function ExportHistory({ projectId, creatorName }: { projectId: string; creatorName: (id: string) => string | null }) {
  const { rows, groups, isLoading } = usePdfExports(projectId);
  const timeFormat = useProjectTimeFormat(projectId);
  return (
    <DashboardSection title="Export history" detail={rows.length > 0 ? renderCountText(rows.length) : null}>
      {isLoading ? (
        <DashboardSpinner label="Loading exports" />
      ) : rows.length === 0 ? (
        <DashboardNote>No exports yet. The first PDF exported for this project lands here.</DashboardNote>
      ) : (
        <>
          <div className="flex flex-wrap" style={{ gap: 6 }}>
            {groups.map((group) => (
              <Chip key={group.pageType}>
                {pdfPageTypeLabel(group.pageType)} · {renderCountText(group.renderCount)} · last{" "}
                {dashboardTimestamp(group.lastAt, timeFormat)}
              </Chip>
            ))}
          </div>
          <div role="table" aria-label="Export history">
            <ListRow.Header
              template={HISTORY_TEMPLATE}
              primaryLabel="Export"
              columns={[
                { key: "format", label: "Format" },
                { key: "by", label: "By" },
                { key: "when", label: "When" },
              ]}
            />
            {rows.map((row) => (
              <ListRow
                key={row.id}
                template={HISTORY_TEMPLATE}
                style={{ height: 44 }}
                leading={<Icon name="file-down" size="sm" />}
                primary={exportLabel(row)}
                cells={[
                  <span key="format">{pdfFormatText(row)}</span>,
                  <span key="by">{exportedByText(row, creatorName)}</span>,
                  <span key="when">{dashboardTimestamp(row.created_at, timeFormat)}</span>,
                ]}
              />
            ))}
          </div>
        </>
      )}
    </DashboardSection>
  );
}
