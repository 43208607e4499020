// One shot on the configurable table: the rail with its checkbox, and the editor of every shown
// column. Viewers see the values as text.
import { memo, type ReactNode } from "react";

import { StatusRing } from "@/components/primitives/StatusRing/StatusRing";
import { TogglDot } from "@/components/primitives/TogglDot/TogglDot";
import type { Shot } from "../../data/shotlistRows";
import { fieldIdOfColumn, isCustomColumnKey } from "../../model/customFields";
import { formatDuration } from "../../model/durationUtils";
import { FREE_VALUE_FIELDS, SHOT_OPTION_LISTS, type FreeValueField, type OptionField } from "../../model/shotOptionLists";
import { nextShotStatus, normaliseShotStatus } from "../../model/shotStatus";
import { ACTIONS_COLUMN_KEY, SHOT_TABLE_LABELS } from "../../model/tableDefinition";
import type { TableGeometry } from "../../model/tableGeometry";
import { CastPicker } from "../editors/CastPicker";
import { InlineTextEdit } from "../editors/InlineTextEdit";
import { ValueSelect } from "../editors/ValueSelect";
import { InlineTextCell } from "./InlineTextCell";
import type { RowServices } from "./rowServices";
import { ShotRowActions } from "./ShotRowActions";
import { StoryboardCell } from "./StoryboardCell";
import { IconSpacer, RowCheckbox, ShotTableCell, ShotTableRow } from "./TableGrid";

/** The shot field each option column writes: "move" writes movement. */
export const COLUMN_SHOT_FIELDS: Readonly<Record<string, OptionField>> = {
  type: "type",
  angle: "angle",
  move: "movement",
  camera: "camera",
  lens: "lens",
  frame_rate: "frame_rate",
  aspect_ratio: "aspect_ratio",
};

const isFreeField = (field: OptionField): field is FreeValueField => (FREE_VALUE_FIELDS as readonly string[]).includes(field);

function CustomCell({ shot, columnKey, services }: { shot: Shot; columnKey: string; services: RowServices }) {
  const field = services.fields.find((entry) => entry.id === fieldIdOfColumn(columnKey));
  if (!field) return null;
  const value = services.valuesMap[shot.id]?.[field.id];
  if (field.field_type === "text") {
    return (
      <InlineTextEdit
        value={value?.value_text ?? ""}
        label={field.label}
        placeholder={field.label}
        disabled={!services.canEdit}
        onSave={(text) => services.setCustomValue(shot.id, field.id, { value_text: text })}
      />
    );
  }
  const labels = new Map(field.options.map((option) => [option.key, option.label]));
  return (
    <ValueSelect
      value={value?.value_option ?? ""}
      options={field.options.map((option) => option.key)}
      labelOf={(key) => labels.get(key) ?? key}
      label={field.label}
      placeholder={field.label}
      allowCustom={false}
      disabled={!services.canEdit}
      onSelect={(key) => services.setCustomValue(shot.id, field.id, { value_option: key })}
    />
  );
}

function CellContent({ shot, columnKey, services }: { shot: Shot; columnKey: string; services: RowServices }): ReactNode {
  const { canEdit } = services;
  const label = SHOT_TABLE_LABELS[columnKey] ?? "";
  const save = (updates: Partial<Shot>) => services.updateShot(shot.id, updates);
  const optionField = COLUMN_SHOT_FIELDS[columnKey];
  if (optionField) {
    const free = isFreeField(optionField);
    return (
      <ValueSelect
        value={(shot[optionField] as string | null) ?? ""}
        options={SHOT_OPTION_LISTS[optionField]}
        projectValues={free ? services.projectValues[optionField] : []}
        savedValues={free ? (services.savedValues[optionField] ?? []) : []}
        onAddSaved={free ? (value) => services.addSavedValue(optionField, value) : undefined}
        onRemoveSaved={free ? (value) => services.removeSavedValue(optionField, value) : undefined}
        onManageValues={free ? () => services.manageValues(optionField) : undefined}
        label={label}
        placeholder={label}
        disabled={!canEdit}
        onSelect={(value) => save({ [optionField]: value })}
      />
    );
  }
  if (isCustomColumnKey(columnKey)) return <CustomCell shot={shot} columnKey={columnKey} services={services} />;
  switch (columnKey) {
    case "shot":
      return (
        <InlineTextCell
          value={shot.shot_number ?? ""}
          label={label}
          placeholder="ID"
          disabled={!canEdit}
          onSave={(text) => save({ shot_number: text })}
        />
      );
    case "description":
      return (
        <InlineTextEdit
          value={shot.description ?? ""}
          label={label}
          placeholder="Describe the shot"
          disabled={!canEdit}
          onSave={(text) => save({ description: text })}
        />
      );
    case "notes":
      return (
        <InlineTextEdit
          value={shot.notes ?? ""}
          label={label}
          placeholder="Notes"
          disabled={!canEdit}
          onSave={(text) => save({ notes: text })}
        />
      );
    case "status":
      return (
        <StatusRing
          status={normaliseShotStatus(shot.status)}
          size={20}
          disabled={!canEdit}
          onClick={() => save({ status: nextShotStatus(shot.status) })}
        />
      );
    case "duration":
      return (
        <InlineTextCell
          value={shot.duration === null ? "" : String(shot.duration)}
          display={formatDuration(shot.duration)}
          label={label}
          placeholder="0:00"
          tabular
          disabled={!canEdit}
          onSave={(text) => save({ duration: text.trim() === "" ? null : text })}
        />
      );
    case "sound":
    case "vfx":
      return (
        <TogglDot
          on={shot[columnKey]}
          size={24}
          variant="radio"
          disabled={!canEdit}
          ariaLabel={`${label}: ${shot[columnKey] ? "on" : "off"}`}
          onClick={() => save({ [columnKey]: !shot[columnKey] })}
        />
      );
    case "cast":
      return (
        <CastPicker
          linkedIds={services.castIdsOf(shot.id)}
          cast={services.cast}
          disabled={!canEdit}
          onLink={(castId) => services.linkCast(shot.id, castId)}
          onUnlink={(castId) => services.unlinkCast(shot.id, castId)}
          onCreateAndLink={(name) => services.createAndLinkCast(shot.id, name)}
          onDeleteFromProject={services.askRemoveCast}
        />
      );
    case "image":
      return <StoryboardCell shot={shot} services={services} />;
    case ACTIONS_COLUMN_KEY:
      return (
        <ShotRowActions
          scriptLinks={services.scriptLinksOf(shot.id)}
          onReveal={services.revealInScript}
          canEdit={canEdit}
          onDelete={() => services.askDeleteShot(shot)}
        />
      );
    default:
      return null;
  }
}

export interface ShotTableRowViewProps {
  shot: Shot;
  geometry: TableGeometry;
  selected: boolean;
  onSelect: (shotId: string, selected: boolean) => void;
  services: RowServices;
  dragHandle?: ReactNode;
}

export const ShotTableRowView = memo(function ShotTableRowView({
  shot,
  geometry,
  selected,
  onSelect,
  services,
  dragHandle,
}: ShotTableRowViewProps) {
  const rail = services.canEdit ? (
    <>
      {dragHandle}
      <RowCheckbox
        checked={selected}
        onChange={(checked) => onSelect(shot.id, checked)}
        label={`Select shot ${shot.shot_number ?? ""}`.trim()}
      />
    </>
  ) : (
    <IconSpacer />
  );
  return (
    <ShotTableRow geometry={geometry} selected={selected} rail={rail} shotId={shot.id}>
      {geometry.columns.map((key) => (
        <ShotTableCell key={key} colKey={key} geometry={geometry}>
          <CellContent shot={shot} columnKey={key} services={services} />
        </ShotTableCell>
      ))}
    </ShotTableRow>
  );
});
