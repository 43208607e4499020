// "Initialize Project": the three-step wizard that makes a new project. Closing it any way
// resets the form; while the project is being created it cannot be closed.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { Modal } from "@/components/primitives/Modal";
import { ProjectDialogFrame } from "../../components/ProjectDialogFrame";
import { StepSlide } from "./StepSlide";
import { useWizardSubmit } from "../data/useWizardSubmit";
import { NameStep, ProductionStep, ReviewStep } from "./WizardSteps";
import { INITIAL_WIZARD_FORM, isStepValid, LAST_STEP, WIZARD_STEPS, type WizardForm } from "../model/wizardForm";

export const WIZARD_TITLE = "Initialize Project";

const WIZARD_OVERLAY = {
  background: "color-mix(in srgb, var(--foreground) 10%, transparent)",
  backdropFilter: "blur(2px)",
  WebkitBackdropFilter: "blur(2px)",
};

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
  const [{ step, direction }, setPlace] = useState({ step: 0, direction: 1 });
  const move = (by: 1 | -1) => setPlace((place) => ({ step: Math.min(LAST_STEP, Math.max(0, place.step + by)), direction: by }));
  const reset = () => {
    setForm(INITIAL_WIZARD_FORM);
    setPlace({ step: 0, direction: 1 });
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
    <ProjectDialogFrame open={open} onClose={close} testId="new-project-wizard" overlayStyle={WIZARD_OVERLAY}>
      <Modal.Header
        withCloseButton={false}
        style={{ display: "flex", flexDirection: "row", justifyContent: "space-between", alignItems: "flex-start" }}
      >
        <div>
          <Modal.Title style={{ fontSize: 12, fontWeight: 700, textTransform: "uppercase", letterSpacing: "0.08em" }}>
            {WIZARD_TITLE}
          </Modal.Title>
          <StepIndicator step={step} />
        </div>
        <Button variant="ghost" size="sm" aria-label="Close" onClick={close} leadingIcon={<Icon name="x" size="sm" />} />
      </Modal.Header>
      <Modal.Body style={{ minHeight: 320, overflowX: "hidden" }}>
        <StepSlide
          step={step}
          direction={direction}
          render={(shown) =>
            shown === 0 ? (
              <NameStep form={form} update={update} />
            ) : shown === 1 ? (
              <ProductionStep form={form} update={update} />
            ) : (
              <ReviewStep form={form} />
            )
          }
        />
      </Modal.Body>
      <Modal.Footer style={{ display: "flex", justifyContent: "space-between" }}>
        <Button variant="ghost" disabled={submitting} onClick={close}>
          Cancel
        </Button>
        <div style={{ display: "flex", gap: 8 }}>
          {step > 0 && (
            <Button variant="secondary" disabled={submitting} leadingIcon={<Icon name="chevron-left" size="sm" />} onClick={() => move(-1)}>
              Back
            </Button>
          )}
          {step < LAST_STEP ? (
            <Button disabled={!valid} trailingIcon={<Icon name="chevron-right" size="sm" />} onClick={() => move(1)}>
              Next
            </Button>
          ) : (
            <Button loading={submitting} onClick={() => void submit(form)}>
              Create Project
            </Button>
          )}
        </div>
      </Modal.Footer>
    </ProjectDialogFrame>
  );
}
