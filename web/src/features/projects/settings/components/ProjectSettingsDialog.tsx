// "Project Settings": edits an existing project's facts, its cover and the clock format its
// members see; a member it is shared with may leave it from here. Every opening starts from the
// project as stored.
import { useState, type ReactNode } from "react";

import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { SelectField } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";
import { ProjectBrandField } from "@/features/branding/components/ProjectBrandField";
import { useAuth } from "@/lib/auth/AuthProvider";
import { ProjectDialogFrame } from "../../components/ProjectDialogFrame";
import {
  AspectRatioField,
  CrewFields,
  ProjectNameField,
  ProjectStageField,
  ProjectTypeField,
  ShootDatesField,
  type FactFieldProps,
} from "../../components/ProjectFactFields";
import type { Project } from "../../model/project";
import { CoverTile } from "./CoverTile";
import { LeaveProjectBox } from "./LeaveProjectBox";
import { settingsFormOf, TIME_DISPLAY_OPTIONS, type SettingsForm } from "../model/settingsForm";
import { useSaveProjectSettings } from "../data/useSaveProjectSettings";

export const PROJECT_SETTINGS_TITLE = "Project Settings";

const SETTINGS_PANEL = { maxHeight: "85vh" };

export interface ProjectSettingsDialogProps {
  open: boolean;
  onClose(): void;
  project: Project;
}

interface SettingsFieldProps extends FactFieldProps {
  form: SettingsForm;
  update(patch: Partial<SettingsForm>): void;
}

function TimeDisplayField({ form, update }: SettingsFieldProps) {
  return (
    <SelectField
      label="Time Display"
      value={form.timeFormat}
      helperText="Forces one clock format on callsheets, the schedule, set view and PDFs, for everyone here."
      onChange={(event) => update({ timeFormat: event.target.value })}
    >
      {TIME_DISPLAY_OPTIONS.map((option) => (
        <option key={option.value} value={option.value}>
          {option.label}
        </option>
      ))}
    </SelectField>
  );
}

// The fields in the order the dialog shows them, after the cover.
const SETTINGS_FIELDS: readonly { key: string; render(props: SettingsFieldProps): ReactNode }[] = [
  { key: "name", render: (props) => <ProjectNameField id="project-settings-name" {...props} /> },
  { key: "type", render: (props) => <ProjectTypeField {...props} /> },
  { key: "stage", render: (props) => <ProjectStageField {...props} /> },
  { key: "time-display", render: (props) => <TimeDisplayField {...props} /> },
  { key: "shoot-dates", render: (props) => <ShootDatesField {...props} /> },
  { key: "crew", render: (props) => <CrewFields {...props} /> },
  { key: "aspect-ratio", render: (props) => <AspectRatioField {...props} customMaxLength={30} /> },
];

export function ProjectSettingsDialog({ open, onClose, project }: ProjectSettingsDialogProps) {
  const userId = useAuth().user?.id;
  const [form, setForm] = useState<SettingsForm>(() => settingsFormOf(project));
  // Filled afresh on every opening, so edits that were cancelled never come back.
  const [filledFor, setFilledFor] = useState<string | null>(open ? project.id : null);
  const opening = open ? project.id : null;
  if (filledFor !== opening) {
    setFilledFor(opening);
    if (opening) setForm(settingsFormOf(project));
  }
  const { save, saving } = useSaveProjectSettings(project, onClose);
  const update = (patch: Partial<SettingsForm>) => setForm((current) => ({ ...current, ...patch }));
  const fieldProps = { form, update };
  const isOwner = userId !== undefined && project.user_id === userId;

  return (
    <ProjectDialogFrame open={open} onClose={onClose} testId="project-settings-dialog" style={SETTINGS_PANEL}>
      <Modal.Header
        withCloseButton={false}
        style={{ display: "flex", flexDirection: "row", justifyContent: "space-between", alignItems: "center" }}
      >
        <Modal.Title>{PROJECT_SETTINGS_TITLE}</Modal.Title>
        <Button variant="ghost" size="sm" aria-label="Close" onClick={onClose} leadingIcon={<Icon name="x" size="sm" />} />
      </Modal.Header>
      <Modal.Body style={{ display: "flex", flexDirection: "column", gap: 16, overflowY: "auto", flex: "1 1 auto" }}>
        <CoverTile project={project} />
        {SETTINGS_FIELDS.map((field) => (
          <div key={field.key}>{field.render(fieldProps)}</div>
        ))}
        <ProjectBrandField project={project} />
        {!isOwner && userId !== undefined ? <LeaveProjectBox projectId={project.id} onLeft={onClose} /> : null}
      </Modal.Body>
      <Modal.Footer>
        <Button variant="ghost" onClick={onClose}>
          Cancel
        </Button>
        <Button loading={saving} disabled={form.name.trim() === ""} onClick={() => void save(form)}>
          Save Changes
        </Button>
      </Modal.Footer>
    </ProjectDialogFrame>
  );
}
