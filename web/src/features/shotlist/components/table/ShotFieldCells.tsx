// The cells both shot tables draw alike: an option field's select, the shot number, the status
// ring, the duration and the row's actions.
import { StatusRing } from "@/components/primitives/StatusRing/StatusRing";

import type { Shot } from "../../data/shotlistRows";
import { formatDuration } from "../../model/durationUtils";
import { isFreeValueField, SHOT_OPTION_LISTS, type OptionField } from "../../model/shotOptionLists";
import { nextShotStatus, normaliseShotStatus } from "../../model/shotStatus";
import { ValueSelect } from "../editors/ValueSelect";
import { InlineTextCell } from "./InlineTextCell";
import type { RowServices } from "./rowServices";
import { ShotRowActions } from "./ShotRowActions";

interface CellProps {
  shot: Shot;
  services: RowServices;
}

/** The presets of an option field; free fields also offer the project's values and the user's saved ones. */
export function ShotOptionCell({
  shot,
  services,
  field,
  label,
  placeholder,
}: CellProps & { field: OptionField; label: string; placeholder: string }) {
  const free = isFreeValueField(field);
  return (
    <ValueSelect
      value={(shot[field] as string | null) ?? ""}
      options={SHOT_OPTION_LISTS[field]}
      projectValues={free ? services.projectValues[field] : []}
      savedValues={free ? (services.savedValues[field] ?? []) : []}
      onAddSaved={free ? (value) => services.addSavedValue(field, value) : undefined}
      onRemoveSaved={free ? (value) => services.removeSavedValue(field, value) : undefined}
      onManageValues={free ? () => services.manageValues(field) : undefined}
      label={label}
      placeholder={placeholder}
      disabled={!services.canEdit}
      onSelect={(value) => services.updateShot(shot.id, { [field]: value })}
    />
  );
}

export function ShotNumberCell({ shot, services, label }: CellProps & { label: string }) {
  return (
    <InlineTextCell
      value={shot.shot_number ?? ""}
      label={label}
      placeholder="ID"
      disabled={!services.canEdit}
      onSave={(text) => services.updateShot(shot.id, { shot_number: text })}
    />
  );
}

export function ShotStatusCell({ shot, services }: CellProps) {
  return (
    <StatusRing
      status={normaliseShotStatus(shot.status)}
      size={20}
      disabled={!services.canEdit}
      onClick={() => services.updateShot(shot.id, { status: nextShotStatus(shot.status) })}
    />
  );
}

/** The duration, shown formatted; an emptied field clears it. */
export function ShotDurationCell({ shot, services, label, placeholder }: CellProps & { label: string; placeholder: string }) {
  return (
    <InlineTextCell
      value={shot.duration === null ? "" : String(shot.duration)}
      display={formatDuration(shot.duration)}
      label={label}
      placeholder={placeholder}
      tabular
      disabled={!services.canEdit}
      onSave={(text) => services.updateShot(shot.id, { duration: text.trim() === "" ? null : text })}
    />
  );
}

export function ShotActionsCell({ shot, services }: CellProps) {
  return (
    <ShotRowActions
      scriptLinks={services.scriptLinksOf(shot.id)}
      onReveal={services.revealInScript}
      canEdit={services.canEdit}
      onDelete={() => services.askDeleteShot(shot)}
    />
  );
}
