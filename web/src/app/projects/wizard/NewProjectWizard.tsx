// "Initialize Project": the three-step wizard that makes a new project. Closing it any way
// resets the form; while the project is being created it cannot be closed.
import { useState } from "react";

import { Button } from "../../../components/primitives/Button";
import { Icon } from "../../../components/primitives/Icon";
import { Modal } from "../../../components/primitives/Modal";
import { useWizardSubmit } from "./useWizardSubmit";
import { NameStep, ProductionStep, ReviewStep } from "./WizardSteps";
import { INITIAL_WIZARD_FORM, isStepValid, LAST_STEP, WIZARD_STEPS, type WizardForm } from "./wizardForm";

export const WIZARD_TITLE = "Initialize Project";

export interface NewProjectWizardProps {
  open: boolean;
  onClose(): void;
  folderId: string | null;
  onCreated(projectId: string): void;
}

function StepIndicator({ step }: { step: number }) {
  return (
    <div aria-label={`Step ${step + 1} of ${WIZARD_STEPS}`} role="img" style={{ display: "flex", gap: 4, marginTop: 8 }}>
      {Array.from({ length: WIZARD_STEPS }, (_, index) => (
        <span
          key={index}
          style={{
            height: 2,
            width: index <= step ? 32 : 16,
            background: index <= step ? "var(--accent)" : "var(--border)",
            transition: "width 300ms, background-color 300ms",
          }}
        />
      ))}
    </div>
  );
}

export function NewProjectWizard({ open, onClose, folderId, onCreated }: NewProjectWizardProps) {
  const [form, setForm] = useState<WizardForm>(INITIAL_WIZARD_FORM);
  const [step, setStep] = useState(0);
  const reset = () => {
    setForm(INITIAL_WIZARD_FORM);
    setStep(0);
  };
  const { submit, submitting } = useWizardSubmit(folderId, (projectId) => {
    reset();
    onClose();
    onCreated(projectId);
  });
  const close = () => {
    if (submitting) return;
    reset();
    onClose();
  };
  const update = (patch: Partial<WizardForm>) => setForm((current) => ({ ...current, ...patch }));
  const valid = isStepValid(step, form);

  return (
    <Modal open={open} onOpenChange={(next) => !next && close()}>
      <Modal.Content
        size="lg"
        hideCloseButton
        aria-describedby={undefined}
        data-testid="new-project-wizard"
        style={{ maxWidth: 680, borderRadius: 16 }}
      >
        <Modal.Header withCloseButton={false} style={{ display: "flex", flexDirection: "row", justifyContent: "space-between", alignItems: "flex-start" }}>
          <div>
            <Modal.Title style={{ fontSize: 12, fontWeight: 700, textTransform: "uppercase", letterSpacing: "0.08em" }}>
              {WIZARD_TITLE}
            </Modal.Title>
            <StepIndicator step={step} />
          </div>
          <Button variant="ghost" size="sm" aria-label="Close" onClick={close} leadingIcon={<Icon name="x" size="sm" />} />
        </Modal.Header>
        <Modal.Body style={{ minHeight: 320 }}>
          {step === 0 && <NameStep form={form} update={update} />}
          {step === 1 && <ProductionStep form={form} update={update} />}
          {step === 2 && <ReviewStep form={form} />}
        </Modal.Body>
        <Modal.Footer style={{ display: "flex", justifyContent: "space-between" }}>
          <Button variant="ghost" disabled={submitting} onClick={close}>
            Cancel
          </Button>
          <div style={{ display: "flex", gap: 8 }}>
            {step > 0 && (
              <Button variant="secondary" disabled={submitting} leadingIcon={<Icon name="chevron-left" size="sm" />} onClick={() => setStep((s) => Math.max(0, s - 1))}>
                Back
              </Button>
            )}
            {step < LAST_STEP ? (
              <Button disabled={!valid} trailingIcon={<Icon name="chevron-right" size="sm" />} onClick={() => setStep((s) => Math.min(LAST_STEP, s + 1))}>
                Next
              </Button>
            ) : (
              <Button loading={submitting} onClick={() => void submit(form)}>
                Create Project
              </Button>
            )}
          </div>
        </Modal.Footer>
      </Modal.Content>
    </Modal>
  );
}
