// "Duplicate contacts detected": imported contacts whose name is saved with another type, and the
// three ways to settle all of them at once.
import { capitalised } from "@/lib/util/capitalised";
import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";
import { duplicatesDescription, type ContactDuplicate } from "../../model/contactDuplicates";

export type DuplicateResolution = "both" | "ignore" | "replace";

export interface ContactDuplicatesDialogProps {
  conflicts: readonly ContactDuplicate[];
  exactCount: number;
  busy: boolean;
  onResolve: (resolution: DuplicateResolution) => void;
  onClose: () => void;
}

const typeText = (type: string | null) => (type ? capitalised(type) : "none");

export function ContactDuplicatesDialog({ conflicts, exactCount, busy, onResolve, onClose }: ContactDuplicatesDialogProps) {
  return (
    <Modal open={conflicts.length > 0} onOpenChange={(open) => (open ? undefined : onClose())}>
      <Modal.Content
        size="md"
        title="Duplicate contacts detected"
        description={duplicatesDescription(conflicts.length, exactCount)}
        footer={
          <div className="flex w-full flex-wrap items-center justify-end gap-2">
            <span className="mr-auto text-sm text-[var(--text-sec)]">Apply to all duplicates</span>
            <Button variant="secondary" disabled={busy} onClick={() => onResolve("both")}>
              Set to Both
            </Button>
            <Button variant="secondary" disabled={busy} onClick={() => onResolve("ignore")}>
              Ignore
            </Button>
            <Button variant="destructive" disabled={busy} onClick={() => onResolve("replace")}>
              Delete existing
            </Button>
          </div>
        }
      >
        <table className="w-full text-sm">
          <thead className="text-xs text-[var(--text-ter)]">
            <tr>
              <th className="px-2 py-1 text-left">Name</th>
              <th className="px-2 py-1 text-left">Existing type</th>
              <th className="px-2 py-1 text-left">New type</th>
            </tr>
          </thead>
          <tbody>
            {conflicts.map((duplicate) => (
              <tr key={duplicate.existing.id + duplicate.extracted.full_name}>
                <td className="px-2 py-1">{duplicate.extracted.full_name}</td>
                <td className="px-2 py-1">{typeText(duplicate.existing.contact_type)}</td>
                <td className="px-2 py-1">{typeText(duplicate.extracted.contact_type)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </Modal.Content>
    </Modal>
  );
}
