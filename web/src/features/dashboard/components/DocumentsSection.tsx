// The workspace documents shelf: the active workspace's documents outside any project, each
// opening its own page, filtered like the rest of the dashboard.
import { Link } from "react-router-dom";

import { DocTypeIcon } from "@/components/icons/DocTypeIcon";
import type { WorkspaceDocument } from "@/features/rich-docs/data/useWorkspaceDocuments";
import type { DashboardView } from "../model/dashboardView";
import { DOC_TYPE_LABELS } from "@/lib/native/hostCreate";
import type { WorkspaceDocType } from "@/lib/native/nativeCommands";
import { Icon } from "@/components/icons/Icon";
import { SectionHeader } from "./SectionHeader";

const pluralOf = (label: string) => (label.endsWith("s") ? label : `${label}s`);

function isCreatableType(type: string | null): type is WorkspaceDocType {
  return type !== null && Object.hasOwn(DOC_TYPE_LABELS, type);
}

export function EmptyFilteredDocuments({ docType }: { docType: WorkspaceDocType }) {
  return (
    <div
      style={{
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        justifyContent: "center",
        gap: 8,
        minHeight: "calc(100vh - 128px)",
        color: "var(--text-sec)",
      }}
    >
      <Icon name="file-text" size="xl" />
      <p style={{ margin: 0, color: "var(--text-pri)", fontWeight: 600 }}>{`No ${pluralOf(DOC_TYPE_LABELS[docType])} yet`}</p>
      <p style={{ margin: 0 }}>Nothing here yet</p>
    </div>
  );
}

export interface DocumentsSectionProps {
  view: DashboardView;
  documents: readonly WorkspaceDocument[];
  collapsed: boolean;
  onToggle(): void;
}

export function DocumentsSection({ view, documents, collapsed, onToggle }: DocumentsSectionProps) {
  // The archived view lists what was put away, so an empty type there is no invitation to create one.
  if (isCreatableType(view.typeFilter) && documents.length === 0 && !view.archived)
    return <EmptyFilteredDocuments docType={view.typeFilter} />;
  const filtered = view.archived || view.archivedDocuments || view.typeFilter !== null;
  return (
    <section aria-label="Documents" style={{ marginBottom: 32 }}>
      <SectionHeader label="Documents" count={documents.length} collapsed={collapsed} onToggle={onToggle} />
      {collapsed ? null : documents.length === 0 ? (
        <p style={{ margin: 0, color: "var(--text-sec)" }}>{filtered ? "No documents match this filter." : "No documents yet."}</p>
      ) : (
        <ul
          style={{
            margin: 0,
            padding: 0,
            listStyle: "none",
            display: "grid",
            gap: 8,
            gridTemplateColumns: "repeat(auto-fill, minmax(220px, 1fr))",
          }}
        >
          {documents.map((document) => (
            <li key={document.id} data-document-id={document.id}>
              <Link
                to={`/document/${document.id}`}
                style={{ display: "flex", alignItems: "center", gap: 8, padding: 12, border: "1px solid var(--border)", borderRadius: 8 }}
              >
                <DocTypeIcon type={document.type} hovered={false} size={16} />
                <span style={{ overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }}>{document.title || "Untitled"}</span>
              </Link>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
