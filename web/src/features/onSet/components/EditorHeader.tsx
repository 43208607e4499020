// The report editor's header: back to the list, the title, sync state and the report's actions.
import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";

export function EditorHeader({
  title,
  syncing,
  entryCount,
  allExpanded,
  canDuplicate,
  onBack,
  onToggleAll,
  onDuplicate,
  onExportPdf,
  onExportCsv,
}: {
  title: string;
  syncing: boolean;
  entryCount: number;
  allExpanded: boolean;
  canDuplicate: boolean;
  onBack(): void;
  onToggleAll(): void;
  onDuplicate(): void;
  onExportPdf(): void;
  onExportCsv(): void;
}) {
  return (
    <header className="flex flex-wrap items-center gap-2">
      <Button variant="ghost" size="icon-circle" aria-label="Back to camera reports" onClick={onBack}>
        <Icon name="arrow-left" size="md" />
      </Button>
      <h1 className="text-[18px] font-semibold">{title}</h1>
      <Badge palette="accent">Beta</Badge>
      {syncing && (
        <span className="flex items-center gap-1 text-[12px] text-[var(--text-sec)]">
          <Icon name="loader-circle" size="sm" className="animate-spin" />
          Syncing…
        </span>
      )}
      <div className="ml-auto flex flex-wrap gap-2">
        {entryCount >= 2 && (
          <Button variant="ghost" size="sm" onClick={onToggleAll}>
            {allExpanded ? "Collapse all" : "Expand all"}
          </Button>
        )}
        {canDuplicate && (
          <Button variant="secondary" size="sm" title="Duplicate report settings to a new report" onClick={onDuplicate}>
            Duplicate report
          </Button>
        )}
        <Button variant="secondary" size="sm" onClick={onExportPdf}>
          Export PDF
        </Button>
        <Button variant="secondary" size="sm" title="Export CSV for Silverstack" onClick={onExportCsv}>
          Export CSV
        </Button>
      </div>
    </header>
  );
}
