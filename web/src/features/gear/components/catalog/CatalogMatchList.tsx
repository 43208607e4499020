// The rows a catalogue search found, one selectable card each.
import { cn } from "@/lib/util/cn";
import { scorePercent, type CatalogMatchRow } from "../../model/catalog/catalogMatch";
import { catalogCategoryLabel } from "./catalogCategoryLabel";
import { MatchTypeBadge } from "./MatchTypeBadge";

export interface CatalogMatchListProps {
  rows: readonly CatalogMatchRow[];
  selectedId: string | null;
  onSelect: (id: string | null) => void;
}

export function CatalogMatchList({ rows, selectedId, onSelect }: CatalogMatchListProps) {
  return (
    <ul className="flex max-h-[260px] flex-col gap-1.5 overflow-y-auto" aria-label="Catalog matches">
      {rows.map((row) => {
        const selected = row.catalog_id === selectedId;
        return (
          <li key={row.catalog_id}>
            <button
              type="button"
              aria-pressed={selected}
              onClick={() => onSelect(selected ? null : row.catalog_id)}
              className={cn(
                "flex w-full items-center gap-2 rounded-md border px-3 py-2 text-left text-sm",
                selected ? "border-[var(--accent)] bg-[var(--bg-hover)]" : "border-[var(--border-sub)] hover:bg-[var(--bg-hover)]",
              )}
            >
              <span className="min-w-0 flex-1">
                <span className="block truncate font-medium text-[var(--text-pri)]">{row.canonical_name}</span>
                <span className="block truncate text-xs text-[var(--text-ter)]">
                  {catalogCategoryLabel(row.category)}
                  {row.brand ? ` · ${row.brand}` : ""}
                </span>
              </span>
              <MatchTypeBadge matchType={row.match_type} />
              <span className="w-10 text-right text-xs tabular-nums text-[var(--text-sec)]">{scorePercent(row.similarity_score)}%</span>
            </button>
          </li>
        );
      })}
    </ul>
  );
}
