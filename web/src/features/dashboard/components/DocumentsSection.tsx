// The workspace documents shelf. Workspace documents are not listed until the documents pages
// exist, so the list is always empty and the section shows the empty state that fits the view.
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
  collapsed: boolean;
  onToggle(): void;
}

export function DocumentsSection({ view, collapsed, onToggle }: DocumentsSectionProps) {
  if (isCreatableType(view.typeFilter)) return <EmptyFilteredDocuments docType={view.typeFilter} />;
  const filtered = view.archived || view.archivedDocuments || view.typeFilter !== null;
  return (
    <section aria-label="Documents" style={{ marginBottom: 32 }}>
      <SectionHeader label="Documents" count={0} collapsed={collapsed} onToggle={onToggle} />
      {collapsed ? null : (
        <p style={{ margin: 0, color: "var(--text-sec)" }}>{filtered ? "No documents match this filter." : "No documents yet."}</p>
      )}
    </section>
  );
}
