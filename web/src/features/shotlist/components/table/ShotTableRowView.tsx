// One shot on the configurable table: the rail with its checkbox, and the editor of every shown
// column. Viewers see the values as text.
import { memo, type ReactNode } from "react";

import { TogglDot } from "@/components/primitives/TogglDot/TogglDot";
import type { Shot } from "../../data/shotlistRows";
import { fieldIdOfColumn, isCustomColumnKey } from "../../model/customFields";
import { COLUMN_SHOT_FIELDS } from "../../model/shotOptionLists";
import { ACTIONS_COLUMN_KEY, SHOT_TABLE_LABELS } from "../../model/tableDefinition";
import type { TableGeometry } from "../../model/tableGeometry";
import { CastPicker } from "../editors/CastPicker";
import { InlineTextEdit } from "../editors/InlineTextEdit";
import { ValueSelect } from "../editors/ValueSelect";
import { useShotSelected } from "../selection/shotSelectionStore";
import { sameCellInputs } from "./cellInputs";
import type { RowServices } from "./rowServices";
import { ShotActionsCell, ShotDurationCell, ShotNumberCell, ShotOptionCell, ShotStatusCell } from "./ShotFieldCells";
import { StoryboardCell } from "./StoryboardCell";
import { IconSpacer, RowCheckbox, ShotTableCell, ShotTableRow } from "./TableGrid";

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

interface CellContentProps {
  shot: Shot;
  columnKey: string;
  services: RowServices;
}

// Drawn again only when the fields it shows change (or the row services).
const CellContent = memo(
  function CellContent({ shot, columnKey, services }: CellContentProps): ReactNode {
    const { canEdit } = services;
    const label = SHOT_TABLE_LABELS[columnKey] ?? "";
    const save = (updates: Partial<Shot>) => services.updateShot(shot.id, updates);
    const optionField = COLUMN_SHOT_FIELDS[columnKey];
    if (optionField) return <ShotOptionCell shot={shot} services={services} field={optionField} label={label} placeholder={label} />;
    if (isCustomColumnKey(columnKey)) return <CustomCell shot={shot} columnKey={columnKey} services={services} />;
    switch (columnKey) {
      case "shot":
        return <ShotNumberCell shot={shot} services={services} label={label} />;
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
        return <ShotStatusCell shot={shot} services={services} />;
      case "duration":
        return <ShotDurationCell shot={shot} services={services} label={label} placeholder="0:00" />;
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
        return <ShotActionsCell shot={shot} services={services} />;
      default:
        return null;
    }
  },
  (a, b) => a.columnKey === b.columnKey && a.services === b.services && sameCellInputs(a.columnKey, a.shot, b.shot),
);

export interface ShotTableRowViewProps {
  shot: Shot;
  geometry: TableGeometry;
  onSelect: (shotId: string, selected: boolean) => void;
  services: RowServices;
  dragHandle?: ReactNode;
}

export const ShotTableRowView = memo(function ShotTableRowView({ shot, geometry, onSelect, services, dragHandle }: ShotTableRowViewProps) {
  const selected = useShotSelected(shot.id);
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
