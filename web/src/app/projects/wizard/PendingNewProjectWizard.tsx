// Placeholder: stands in for the new-project wizard until project creation is part of the build,
// so every way of opening the wizard already shows where it will appear.
import { Button } from "../../../components/primitives/Button";
import { Modal } from "../../../components/primitives/Modal";

export const WIZARD_TITLE = "Initialize Project";

export function PendingNewProjectWizard({ open, onClose }: { open: boolean; onClose: () => void }) {
  return (
    <Modal open={open} onOpenChange={(next) => !next && onClose()}>
      <Modal.Content
        size="sm"
        title={WIZARD_TITLE}
        data-testid="new-project-wizard"
        footer={
          <Button variant="secondary" onClick={onClose}>
            Close
          </Button>
        }
      >
        <p>Creating projects is not part of this build yet.</p>
      </Modal.Content>
    </Modal>
  );
}
