// One item of the batch match dialog: its best catalogue row to pick, and the others on request.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { cn } from "@/lib/util/cn";
import type { BatchItemState } from "../../model/catalog/batchMatch";
import { scorePercent, type CatalogMatchRow } from "../../model/catalog/catalogMatch";
import { BATCH_PRESELECT_THRESHOLD } from "../../model/catalog/enrichmentDecision";
import { catalogCategoryLabel } from "./catalogCategoryLabel";
import type { BatchCandidate } from "./useBatchMatch";

interface BatchMatchItemProps extends BatchItemState {
  item: BatchCandidate;
  onSelect: (catalogId: string | null) => void;
}

function RowChoice({ row, selected, onSelect }: { row: CatalogMatchRow; selected: boolean; onSelect: (id: string | null) => void }) {
  return (
    <button
      type="button"
      aria-pressed={selected}
      onClick={() => onSelect(selected ? null : row.catalog_id)}
      className={cn(
        "inline-flex items-center gap-1 rounded-md border px-2 py-0.5 text-xs",
        selected ? "border-[var(--accent)] bg-[var(--bg-hover)]" : "border-[var(--border-sub)] hover:bg-[var(--bg-hover)]",
      )}
    >
      {row.similarity_score < BATCH_PRESELECT_THRESHOLD && <Icon name="triangle-alert" size="xs" className="text-[var(--text-warning)]" />}
      {row.canonical_name} {scorePercent(row.similarity_score)}%
    </button>
  );
}

export function BatchMatchItem({ item, matches, selectedId, status, onSelect }: BatchMatchItemProps) {
  const [showAll, setShowAll] = useState(false);
  const [best, ...others] = matches;
  return (
    <li className="flex flex-col gap-1.5 rounded-md border border-[var(--border-sub)] px-3 py-2" data-rk-batch-item={item.id}>
      <div className="flex items-center gap-2 text-sm">
        <span className="min-w-0 flex-1 truncate font-medium">{item.name}</span>
        <span className="text-xs text-[var(--text-ter)]">{catalogCategoryLabel(item.category)}</span>
        {status === "linked" && <Badge tone="success">Linked</Badge>}
        {status === "skipped" && <Badge tone="neutral">No match</Badge>}
      </div>
      {status !== "linked" && best && (
        <div className="flex flex-wrap items-center gap-1.5">
          <RowChoice row={best} selected={selectedId === best.catalog_id} onSelect={onSelect} />
          {showAll &&
            others.map((row) => <RowChoice key={row.catalog_id} row={row} selected={selectedId === row.catalog_id} onSelect={onSelect} />)}
          {others.length > 0 && (
            <button type="button" className="text-xs text-[var(--text-link)] hover:underline" onClick={() => setShowAll((v) => !v)}>
              {showAll ? "Less" : `+${others.length}`}
            </button>
          )}
        </div>
      )}
    </li>
  );
}
