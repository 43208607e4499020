// The queue of contributed technical values, each with its field's consensus, to approve or dismiss.
import { useState } from "react";

import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { Icon } from "@/components/icons/Icon";
import { AdminCard } from "../../components/AdminCard";
import { AdminErrorPanel } from "../../components/AdminErrorPanel";
import { useCatalogWrites } from "../data/useCatalogWrites";
import { useContributions } from "../data/useReviewQueues";
import { confidenceTone, fieldLabel, filterContributions, isConflict, itemLabel, type ContributionFilter } from "../model/reviewQueues";
import { AdminSpinner } from "../../components/AdminSpinner";

const EMPTY: Record<ContributionFilter, string> = {
  uncontested: "No uncontested contributions waiting",
  conflicts: "No conflicting contributions",
  all: "No contributions found",
};
const HEAD = "px-2 py-2 text-left text-xs font-medium";
const CELL = "px-2 py-2 align-middle";

export function ContributionsTab() {
  const [filter, setFilter] = useState<ContributionFilter>("uncontested");
  const contributions = useContributions();
  const { approveSpec, dismissSpec } = useCatalogWrites();
  const rows = contributions.data ?? [];
  const count = (which: ContributionFilter) => (contributions.isLoading ? "(…)" : `(${filterContributions(rows, which).length})`);
  const conflicts = rows.filter(isConflict).length;
  const shown = filterContributions(rows, filter);
  return (
    <div className="flex flex-col gap-4">
      <div className="flex flex-wrap items-center gap-3">
        <ViewSwitcher
          aria-label="Contribution queue filter"
          items={[
            { value: "uncontested", label: `Uncontested ${count("uncontested")}` },
            { value: "conflicts", label: `Conflicts ${count("conflicts")}` },
            { value: "all", label: `All ${count("all")}` },
          ]}
          value={filter}
          onValueChange={setFilter}
        />
        {conflicts > 0 ? <Badge tone="warning">{`${conflicts} ${conflicts === 1 ? "needs" : "need"} a decision`}</Badge> : null}
      </div>
      <AdminCard className="overflow-x-auto">
        {contributions.isError ? (
          <AdminErrorPanel error={contributions.error} onRetry={() => void contributions.refetch()} isRetrying={contributions.isFetching} />
        ) : contributions.isLoading ? (
          <p className="flex items-center gap-2 text-sm">
            <AdminSpinner className="size-4" />
            Loading contributions…
          </p>
        ) : shown.length === 0 ? (
          <p className="text-sm" style={{ color: "var(--text-sec)" }}>
            {EMPTY[filter]}
          </p>
        ) : (
          <table className="w-full text-sm">
            <thead style={{ color: "var(--text-ter)" }}>
              <tr>
                {["Item", "Field", "Submitted", "Consensus", "Count", "Confidence", "Note"].map((title) => (
                  <th key={title} className={HEAD}>
                    {title}
                  </th>
                ))}
                <th className={HEAD}>
                  <span className="sr-only">Actions</span>
                </th>
              </tr>
            </thead>
            <tbody>
              {shown.map((row) => {
                const field = fieldLabel(row.field_name);
                const item = itemLabel(row);
                const consensus = row.consensus;
                return (
                  <tr key={row.id} className="group border-t" style={{ borderColor: "var(--border-sub)" }}>
                    <td className={CELL}>{item}</td>
                    <td className={CELL}>{field}</td>
                    <td className={CELL}>{row.value_numeric !== null ? String(row.value_numeric) : row.value_text}</td>
                    <td className={CELL}>{consensus ? (consensus.canonical_value_numeric ?? consensus.canonical_value_text) : null}</td>
                    <td className={`${CELL} tabular-nums`}>{consensus?.contribution_count}</td>
                    <td className={CELL}>
                      {consensus ? (
                        <Badge tone={confidenceTone(consensus.confidence)}>{`${Math.round(consensus.confidence)}%`}</Badge>
                      ) : null}
                    </td>
                    <td className={`${CELL} max-w-[240px]`}>
                      {consensus?.variance_note ? (
                        <LabeledTooltip label={consensus.variance_note}>
                          <span className="flex items-center gap-1 truncate" style={{ color: "var(--text-warning)" }}>
                            <Icon name="triangle-alert" size="xs" />
                            <span className="truncate">{consensus.variance_note}</span>
                          </span>
                        </LabeledTooltip>
                      ) : null}
                    </td>
                    <td className={`${CELL} whitespace-nowrap text-right opacity-0 focus-within:opacity-100 group-hover:opacity-100`}>
                      <LabeledTooltip label="Approve">
                        <Button
                          variant="ghost"
                          size="sm"
                          aria-label={`Approve ${field} on ${item}`}
                          onClick={() => approveSpec.mutate({ itemId: row.catalog_item_id, field: row.field_name })}
                        >
                          <Icon name="check" size="sm" />
                        </Button>
                      </LabeledTooltip>
                      <LabeledTooltip label="Dismiss">
                        <Button
                          variant="ghost"
                          size="sm"
                          aria-label={`Dismiss ${field} on ${item}`}
                          onClick={() => dismissSpec.mutate(row.id)}
                        >
                          <Icon name="x" size="sm" />
                        </Button>
                      </LabeledTooltip>
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        )}
      </AdminCard>
    </div>
  );
}
