// Gear users asked the catalogue to add, by status, with add-to-catalog and dismiss for pending rows.
import { useState } from "react";

import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { Icon } from "@/components/icons/Icon";
import { AdminCard } from "../../components/AdminCard";
import { AdminErrorPanel } from "../../components/AdminErrorPanel";
import { useSubmissionCounts, useSubmissions } from "../data/useReviewQueues";
import { categoryLabel } from "../model/catalogItem";
import { askedSinceReview, type SubmissionRow, type SubmissionStatus } from "../model/reviewQueues";
import { ApproveSubmissionModal, DismissSubmissionModal } from "./SubmissionModals";

const EMPTY: Record<SubmissionStatus, string> = {
  pending: "No gear waiting for review",
  approved: "Nothing approved yet",
  dismissed: "Nothing dismissed",
};
const STATUS_TONES = { pending: "warning", approved: "success", dismissed: "neutral" } as const;
const HEAD = "px-2 py-2 text-left text-xs font-medium";
const CELL = "px-2 py-2 align-middle";
const localDate = (iso: string) => new Date(iso).toLocaleDateString();

function statusTooltip(row: SubmissionRow): string {
  if (row.status === "approved") return "In the catalog with source community. No vector until the gear-embed backfill runs.";
  if (row.status === "dismissed") return row.review_note ?? "Dismissed. The record is kept so a resubmission is not new.";
  return `First asked ${localDate(row.first_submitted_at)}`;
}

type Question = { kind: "approve" | "dismiss"; row: SubmissionRow } | null;

export function MissingGearTab() {
  const [status, setStatus] = useState<SubmissionStatus>("pending");
  const [question, setQuestion] = useState<Question>(null);
  const counts = useSubmissionCounts();
  const submissions = useSubmissions(status);
  const count = (which: SubmissionStatus) => (counts.data ? `(${counts.data[which]})` : "(…)");
  const rows = submissions.data?.rows ?? [];
  const total = submissions.data?.total ?? 0;
  return (
    <div className="flex flex-col gap-4">
      <div className="flex flex-wrap items-center gap-3">
        <ViewSwitcher
          aria-label="Missing gear queue filter"
          items={[
            { value: "pending", label: `Pending ${count("pending")}` },
            { value: "approved", label: `Approved ${count("approved")}` },
            { value: "dismissed", label: `Dismissed ${count("dismissed")}` },
          ]}
          value={status}
          onValueChange={setStatus}
        />
        {total > rows.length ? <Badge tone="warning">{`Showing the top ${rows.length} of ${total}`}</Badge> : null}
      </div>
      <p className="text-sm" style={{ color: "var(--text-sec)" }}>
        Approving inserts a catalog item with source <span className="font-medium">community</span>, found by catalog name search straight
        away. Vector match will not find it until the gear-embed backfill runs, which is a separate manual job. Dismissing keeps the record,
        so the same gear submitted again lands back on the dismissed row instead of arriving as a new request.
      </p>
      <AdminCard className="overflow-x-auto">
        {submissions.isError ? (
          <AdminErrorPanel error={submissions.error} onRetry={() => void submissions.refetch()} isRetrying={submissions.isFetching} />
        ) : submissions.isLoading ? (
          <p className="text-sm">Loading submissions…</p>
        ) : rows.length === 0 ? (
          <p className="text-sm" style={{ color: "var(--text-sec)" }}>
            {EMPTY[status]}
          </p>
        ) : (
          <table className="w-full text-sm">
            <thead style={{ color: "var(--text-ter)" }}>
              <tr>
                {["Gear", "Brand", "Category", "Asked by", "Last asked", "Status"].map((title) => (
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
              {rows.map((row) => (
                <tr key={row.id} className="group border-t" style={{ borderColor: "var(--border-sub)" }}>
                  <td className={CELL}>{row.canonical_name}</td>
                  <td className={CELL}>{row.brand}</td>
                  <td className={CELL}>
                    <Badge tone="neutral">{categoryLabel(row.category)}</Badge>
                  </td>
                  <td className={`${CELL} tabular-nums`}>{row.submitter_count}</td>
                  <td className={CELL}>
                    {localDate(row.last_submitted_at)}
                    {askedSinceReview(row) ? <span style={{ color: "var(--text-warning)" }}> since review</span> : null}
                  </td>
                  <td className={CELL}>
                    <LabeledTooltip label={statusTooltip(row)}>
                      <span>
                        <Badge tone={STATUS_TONES[row.status]}>{row.status}</Badge>
                      </span>
                    </LabeledTooltip>
                  </td>
                  <td className={`${CELL} whitespace-nowrap text-right opacity-0 focus-within:opacity-100 group-hover:opacity-100`}>
                    {row.status === "pending" ? (
                      <>
                        <LabeledTooltip label="Add to catalog">
                          <Button
                            variant="ghost"
                            size="sm"
                            aria-label={`Approve ${row.canonical_name}`}
                            onClick={() => setQuestion({ kind: "approve", row })}
                          >
                            <Icon name="check" size="sm" />
                          </Button>
                        </LabeledTooltip>
                        <LabeledTooltip label="Dismiss">
                          <Button
                            variant="ghost"
                            size="sm"
                            aria-label={`Dismiss ${row.canonical_name}`}
                            onClick={() => setQuestion({ kind: "dismiss", row })}
                          >
                            <Icon name="x" size="sm" />
                          </Button>
                        </LabeledTooltip>
                      </>
                    ) : null}
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </AdminCard>
      {question?.kind === "approve" ? <ApproveSubmissionModal row={question.row} onClose={() => setQuestion(null)} /> : null}
      {question?.kind === "dismiss" ? <DismissSubmissionModal row={question.row} onClose={() => setQuestion(null)} /> : null}
    </div>
  );
}
