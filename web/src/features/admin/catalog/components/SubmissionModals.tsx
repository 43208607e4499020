// The two questions of a missing-gear submission: add it to the catalogue (with the name, brand
// and category corrected first) or dismiss it with a reason.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Input, Textarea } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";
import { useCatalogWrites } from "../data/useCatalogWrites";
import { plural } from "@/lib/util/plural";
import type { SubmissionRow } from "../model/reviewQueues";
import { CategorySelect } from "./CategorySelect";

const asked = (row: SubmissionRow) => plural(row.submitter_count, "person", "people");

export function ApproveSubmissionModal({ row, onClose }: { row: SubmissionRow; onClose: () => void }) {
  const [name, setName] = useState(row.canonical_name);
  const [brand, setBrand] = useState(row.brand ?? "");
  const [category, setCategory] = useState(row.category);
  const { approveSubmission } = useCatalogWrites();
  const add = () => approveSubmission.mutate({ id: row.id, name, brand, category }, { onSuccess: onClose });
  return (
    <Modal open onOpenChange={(open) => !open && onClose()}>
      <Modal.Content
        title="Add to catalog"
        description={`Asked for by ${asked(row)}. Correct anything before it lands.`}
        footer={
          <>
            <Button variant="ghost" onClick={onClose}>
              Cancel
            </Button>
            <Button disabled={name.trim().length < 2} loading={approveSubmission.isPending} onClick={add}>
              Add to catalog
            </Button>
          </>
        }
      >
        <div className="flex flex-col gap-3 text-sm">
          <Input label="Canonical name" maxLength={200} value={name} onChange={(event) => setName(event.target.value)} />
          <Input label="Brand" maxLength={120} value={brand} onChange={(event) => setBrand(event.target.value)} />
          <CategorySelect label="Category" value={category} onChange={setCategory} />
          <div>
            <p className="font-medium">Submitted as</p>
            <ul className="max-h-[120px] overflow-y-auto">
              {row.requests.map((request) => (
                <li key={request.id}>
                  {request.raw_name}
                  {request.note ? ` · ${request.note}` : ""}
                </li>
              ))}
            </ul>
          </div>
          <p style={{ color: "var(--text-sec)" }}>
            This is not reversible from here. The item is created with source community and no specs, so it reads as unverified until
            someone contributes them. Vector match will not find it until the gear-embed backfill runs.
          </p>
        </div>
      </Modal.Content>
    </Modal>
  );
}

export function DismissSubmissionModal({ row, onClose }: { row: SubmissionRow; onClose: () => void }) {
  const [note, setNote] = useState("");
  const { dismissSubmission } = useCatalogWrites();
  return (
    <Modal open onOpenChange={(open) => !open && onClose()}>
      <Modal.Content
        size="sm"
        title="Dismiss submission"
        description={`${row.canonical_name}, asked for by ${asked(row)}.`}
        footer={
          <>
            <Button variant="ghost" onClick={onClose}>
              Cancel
            </Button>
            <Button
              variant="destructive"
              onClick={() => {
                dismissSubmission.mutate({ id: row.id, note });
                onClose();
              }}
            >
              Dismiss
            </Button>
          </>
        }
      >
        <div className="flex flex-col gap-3 text-sm">
          <p>
            The submission and everyone who asked for it are kept. It leaves the pending queue and shows under Dismissed, so if the same
            gear is submitted again the count keeps rising on this row rather than presenting as new.
          </p>
          <Textarea
            label="Reason"
            rows={2}
            maxLength={500}
            placeholder="Optional. Shown on the dismissed row."
            value={note}
            onChange={(event) => setNote(event.target.value)}
          />
        </div>
      </Modal.Content>
    </Modal>
  );
}
