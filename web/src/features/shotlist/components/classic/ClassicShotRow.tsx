// One shot on the classic table: the drag grip and check box, then the editor of every shown
// column in the user's order. Viewers see the values as text.
import { memo, type ReactNode } from "react";

import { TogglDot } from "@/components/primitives/TogglDot/TogglDot";
import { UnifiedTableCell, UnifiedTableRow } from "@/components/table/unified";
import type { Shot } from "../../data/shotlistRows";
import { isCustomColumnKey } from "../../model/customFields";
import { formatDuration } from "../../model/durationUtils";
import { COLUMN_SHOT_FIELDS } from "../../model/shotOptionLists";
import { sameCellInputs } from "../table/cellInputs";
import { RowCheckbox } from "../table/TableGrid";
import type { RowServices } from "../table/rowServices";
import { ShotActionsCell, ShotDurationCell, ShotNumberCell, ShotOptionCell, ShotStatusCell } from "../table/ShotFieldCells";
import { useShotSelected } from "../selection/shotSelectionStore";
import { CastTagPicker } from "./CastTagPicker";
import { ClassicStoryboardCell } from "./ClassicStoryboardCell";
import { CustomFieldCell } from "./CustomFieldCell";
import { InlineTextArea } from "./InlineTextArea";
import { ReadOnlyValue } from "./ReadOnlyValue";

const OPTION_PLACEHOLDERS: Readonly<Record<string, string>> = {
  type: "Type",
  angle: "Angle",
  move: "Move",
  camera: "Camera",
  lens: "Lens",
  frame_rate: "FPS",
  aspect_ratio: "Aspect",
};

function castText(shot: Shot, services: RowServices): string {
  const linked = new Set(services.castIdsOf(shot.id));
  const names = services.cast.filter((member) => linked.has(member.id)).map((member) => member.character_name);
  return names.length > 0 ? names.join(", ") : (shot.cast_members ?? "");
}

function readOnlyText(shot: Shot, key: string, services: RowServices): string | null {
  const field = COLUMN_SHOT_FIELDS[key];
  if (field) return shot[field] as string | null;
  if (key === "shot") return shot.shot_number;
  if (key === "description") return shot.description;
  if (key === "notes") return shot.notes;
  if (key === "duration") return shot.duration === null ? null : formatDuration(shot.duration);
  if (key === "cast") return castText(shot, services);
  return null;
}

interface ClassicCellProps {
  shot: Shot;
  columnKey: string;
  label: string;
  services: RowServices;
}

// Drawn again only when the fields it shows change (or its label or the row services).
const ClassicCell = memo(
  function ClassicCell({ shot, columnKey, label, services }: ClassicCellProps): ReactNode {
    const { canEdit } = services;
    const save = (updates: Partial<Shot>) => services.updateShot(shot.id, updates);
    if (isCustomColumnKey(columnKey)) return <CustomFieldCell shot={shot} columnKey={columnKey} services={services} />;
    switch (columnKey) {
      case "status":
        return <ShotStatusCell shot={shot} services={services} />;
      case "sound":
      case "vfx":
        return (
          <TogglDot
            on={shot[columnKey]}
            size={16}
            palette={columnKey === "sound" ? "amber" : "blue"}
            disabled={!canEdit}
            ariaLabel={`${label}: ${shot[columnKey] ? "on" : "off"}`}
            onClick={() => save({ [columnKey]: !shot[columnKey] })}
          />
        );
      case "image":
        return <ClassicStoryboardCell shot={shot} services={services} />;
      case "actions":
        return <ShotActionsCell shot={shot} services={services} />;
    }
    if (!canEdit) return <ReadOnlyValue value={readOnlyText(shot, columnKey, services)} />;
    const optionField = COLUMN_SHOT_FIELDS[columnKey];
    if (optionField) {
      return (
        <ShotOptionCell
          shot={shot}
          services={services}
          field={optionField}
          label={label}
          placeholder={OPTION_PLACEHOLDERS[columnKey] ?? ""}
        />
      );
    }
    switch (columnKey) {
      case "shot":
        return <ShotNumberCell shot={shot} services={services} label="Shot" />;
      case "description":
      case "notes":
        return (
          <InlineTextArea
            value={shot[columnKey] ?? ""}
            label={label}
            placeholder="Description..."
            onSave={(text) => save({ [columnKey]: text })}
          />
        );
      case "duration":
        return <ShotDurationCell shot={shot} services={services} label={label} placeholder="—" />;
      case "cast":
        return (
          <CastTagPicker
            linkedIds={services.castIdsOf(shot.id)}
            cast={services.cast}
            onLink={(castId) => services.linkCast(shot.id, castId)}
            onUnlink={(castId) => services.unlinkCast(shot.id, castId)}
            onCreateAndLink={(name) => services.createAndLinkCast(shot.id, name)}
            onDeleteFromProject={services.askRemoveCast}
          />
        );
      default:
        return null;
    }
  },
  (a, b) => a.columnKey === b.columnKey && a.label === b.label && a.services === b.services && sameCellInputs(a.columnKey, a.shot, b.shot),
);

export interface ClassicShotRowProps {
  shot: Shot;
  /** The shown columns after the grip and check box, in drawing order. */
  columns: readonly string[];
  labelFor: (key: string) => string;
  onSelect: (shotId: string, selected: boolean) => void;
  services: RowServices;
  dragHandle?: ReactNode;
}

export const ClassicShotRow = memo(function ClassicShotRow({
  shot,
  columns,
  labelFor,
  onSelect,
  services,
  dragHandle,
}: ClassicShotRowProps) {
  const selected = useShotSelected(shot.id);
  return (
    <UnifiedTableRow selected={selected} data-shot-id={shot.id} className="group/row">
      <UnifiedTableCell colKey="__drag" className="justify-center px-0 opacity-0 group-hover/row:opacity-100 focus-within:opacity-100">
        {services.canEdit ? dragHandle : null}
      </UnifiedTableCell>
      <UnifiedTableCell colKey="__check" className="justify-center px-0">
        {services.canEdit ? (
          <RowCheckbox
            checked={selected}
            onChange={(checked) => onSelect(shot.id, checked)}
            label={`Select shot ${shot.shot_number ?? ""}`.trim()}
          />
        ) : null}
      </UnifiedTableCell>
      <ClassicRowCells shot={shot} columns={columns} labelFor={labelFor} services={services} />
    </UnifiedTableRow>
  );
});

// The row's editors, drawn again only when the shot, the columns or the services change: ticking
// the row's check box, or selecting every shot at once, leaves them as they are.
const ClassicRowCells = memo(function ClassicRowCells({
  shot,
  columns,
  labelFor,
  services,
}: Pick<ClassicShotRowProps, "shot" | "columns" | "labelFor" | "services">) {
  return columns.map((key) => (
    <UnifiedTableCell key={key} colKey={key} className={key === "actions" ? "justify-center px-0" : undefined}>
      <ClassicCell shot={shot} columnKey={key} label={labelFor(key)} services={services} />
    </UnifiedTableCell>
  ));
});
